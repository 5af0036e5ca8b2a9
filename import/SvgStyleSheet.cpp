// Splitting a style sheet into rules: comments dropped, at-rules skipped with their blocks.
// The declarations of each block are read like a style attribute.
#include "import/SvgStyleSheet.h"

#include "import/SvgValues.h"

#include <algorithm>

namespace velmar::svg {

namespace {

// Turns style sheet text into a flat list of rules and gathers the declarations that fit a given
// element. Add strips the comments, cuts the text at its braces and stores one rule for each
// selector it can handle, with a copy of the block's declarations. Match walks the rules by rising
// specificity and appends to the caller's list, so a reader that lets the last value win gets the
// cascade order. Sheets added later follow earlier ones within the same specificity.
std::string WithoutComments(std::string_view css) {
    std::string out;
    out.reserve(css.size());
    for (std::size_t i = 0; i < css.size();) {
        if (css.compare(i, 2, "/*") == 0) {
            const std::size_t end = css.find("*/", i + 2);
            i = end == std::string_view::npos ? css.size() : end + 2;
            // The blank keeps names on both sides of a comment from fusing into one.
            out += ' ';
            continue;
        }
        out += css[i++];
    }
    return out;
}

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Bytes from 0x80 up count, so UTF-8 names pass whole. Blanks, dots and colons do not, which is
// how Add comes to refuse "g rect" or "a.b.c".
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsName(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), IsNameChar);
}

// Compares whole words, so "st1" is not found in "st10 st2".
bool HasClass(std::string_view classes, std::string_view cls) {
    std::size_t i = 0;
    while (i < classes.size()) {
        while (i < classes.size() && (classes[i] == ' ' || classes[i] == '\t' || classes[i] == '\n'))
            ++i;
        std::size_t end = i;
        while (end < classes.size() && classes[end] != ' ' && classes[end] != '\t' && classes[end] != '\n')
            ++end;
        if (end > i && classes.substr(i, end - i) == cls)
            return true;
        i = end;
    }
    return false;
}

// The end of the block that opens at open (the index of a '{'), nested blocks included.
std::size_t BlockEnd(std::string_view css, std::size_t open) {
    // The brace at open raises depth to 1, so only its own partner brings it back to 0. An
    // unclosed block runs to the end of the text.
    int depth = 0;
    for (std::size_t i = open; i < css.size(); ++i) {
        if (css[i] == '{')
            ++depth;
        else if (css[i] == '}' && --depth == 0)
            return i;
    }
    return css.size();
}

} // namespace

void StyleSheet::Add(std::string_view text) {
    const std::string plain = WithoutComments(text);
    const std::string_view css = plain;
    std::size_t i = 0;
    while (i < css.size()) {
        const std::size_t open = css.find('{', i);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = BlockEnd(css, open);
        std::string_view selectors = Trimmed(css.substr(i, open - i));
        // A statement at-rule before the block ("@import …;") ends at its semicolon.
        while (!selectors.empty() && selectors.front() == '@' &&
               selectors.find(';') != std::string_view::npos)
            selectors = Trimmed(selectors.substr(selectors.find(';') + 1));
        // An at-rule still in front here owns the block, so the rules nested in an "@media" block
        // are skipped with it.
        if (!selectors.empty() && selectors.front() != '@') {
            // Copied into strings because the views point into plain, which is gone when Add
            // returns.
            std::vector<std::pair<std::string, std::string>> declarations;
            ForEachDeclaration(css.substr(open + 1, close - open - 1),
                               [&](std::string_view name, std::string_view value) {
                                   declarations.emplace_back(std::string(name), std::string(value));
                               });
            std::size_t from = 0;
            // A trailing comma gives one last empty piece, which the test below drops; comma + 1
            // then lies past the size and ends the loop.
            while (from <= selectors.size()) {
                std::size_t comma = selectors.find(',', from);
                if (comma == std::string_view::npos)
                    comma = selectors.size();
                const std::string_view one = Trimmed(selectors.substr(from, comma - from));
                const std::size_t dot = one.find('.');
                const std::string_view element = one.substr(0, dot);
                const std::string_view cls =
                    dot == std::string_view::npos ? std::string_view() : one.substr(dot + 1);
                const bool anyElement = element.empty() || element == "*";
                // "rect", ".a", "rect.a" and "*" pass. A dot with no name after it fails IsName,
                // and the last condition drops an empty piece while letting a lone star through.
                if ((anyElement || IsName(element)) && (dot == std::string_view::npos || IsName(cls)) &&
                    !(anyElement && cls.empty() && element.empty()))
                    rules_.push_back(
                        {anyElement ? std::string() : std::string(element), std::string(cls), declarations});
                from = comma + 1;
            }
        }
        i = close + 1;
    }
}

void StyleSheet::Match(std::string_view element, std::string_view classes, Declarations& out) const {
    // These are the sums Specificity can return. For a rect of class a, ".a" (10) is appended
    // after "rect" (1) even where the sheet has them the other way round.
    for (int specificity : {0, 1, 10, 11}) {
        for (const Rule& rule : rules_) {
            if (rule.Specificity() != specificity)
                continue;
            if (!rule.element.empty() && rule.element != element)
                continue;
            if (!rule.cls.empty() && !HasClass(classes, rule.cls))
                continue;
            // The appended views point into the strings of rules_, so the loops must go by
            // reference; a copied rule would leave them dangling.
            for (const auto& [name, value] : rule.declarations)
                out.emplace_back(name, value);
        }
    }
}

} // namespace velmar::svg
