// Line splitting and number conversions of property scripts.
#include "properties/PropertyScript.h"

#include "core/Style.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>

namespace velmar {

namespace {

// Turns the text of a script into command lines and their arguments into numbers. The script is
// first cut into lines of keyword and argument; an argument can then be cut into pieces, and a
// conversion reads the number at the front of the text it gets. The splitting and trimming
// functions return views into the caller's text, so that text must outlive their results. Bad
// input raises no error here: it gives 0, a clamped value or an empty result.
bool IsControlOrBlank(char c) {
    // Where char is signed, bytes from 128 up are negative; without the cast the bytes of UTF-8
    // letters would count as control characters.
    return static_cast<unsigned char>(c) <= 32;
}
bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

// The standard conversions skip white space as isspace() knows it in the C locale.
std::string_view SkipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\v' ||
                               text[i] == '\f' || text[i] == '\r'))
        ++i;
    return text.substr(i);
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::vector<PropertyCommandLine> SplitPropertyScript(std::string_view script) {
    std::vector<PropertyCommandLine> lines;
    std::size_t start = 0;
    while (start < script.size()) {
        std::size_t end = script.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = script.size();
        std::string_view line = script.substr(start, end - start);
        // A CR LF pair leaves an empty line between its two characters, which the test for an
        // empty line drops. After the last line start is size + 1, which ends the loop.
        start = end + 1;
        std::size_t first = 0;
        while (first < line.size() && IsControlOrBlank(line[first]))
            ++first;
        line.remove_prefix(first);
        if (line.empty())
            continue;
        // One separator is dropped, no more: a keyword followed by two blanks and "A" gives the
        // argument " A".
        std::size_t separator = line.find_first_of(" \t");
        if (separator == std::string_view::npos)
            lines.push_back({line, {}});
        else
            lines.push_back({line.substr(0, separator), line.substr(separator + 1)});
    }
    return lines;
}

bool KeywordEquals(std::string_view keyword, std::string_view word) {
    if (keyword.size() != word.size())
        return false;
    for (std::size_t i = 0; i < keyword.size(); ++i)
        if (LowerAscii(keyword[i]) != LowerAscii(word[i]))
            return false;
    return true;
}

long ParseDecimal(std::string_view text) {
    std::string copy(text);
    // strtol needs a terminating zero, which a view may lack; without the copy it could read on
    // into the text behind the view.
    return std::strtol(copy.c_str(), nullptr, 10);
}

double ParseNumber(std::string_view text) {
    // from_chars accepts neither leading white space nor a plus sign, so both go first.
    text = SkipSpace(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // Only digits make a number: "nan" and "inf" are words, not values for a pen or a size.
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    const auto digit = [&](std::size_t i) {
        return i < digits.size() && digits[i] >= '0' && digits[i] <= '9';
    };
    // Lets "5", "-5" and ".5" through, but not "." or "-". The minus is left out of this test
    // only; text still has it for the conversion.
    if (!digit(0) && !(!digits.empty() && digits[0] == '.' && digit(1)))
        return 0.0;
    double value = 0.0;
    // A number out of range, such as "1e999", also ends here as 0.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return 0.0;
    return value;
}

std::int32_t ParseHexadecimal(std::string_view text) {
    std::string copy(text);
    // Read in 64 bits so that the clamping can see the excess: "FFFFFFFF" is 4294967295 and
    // becomes 2147483647, not -1.
    long long value = std::strtoll(copy.c_str(), nullptr, 16);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

std::uint32_t ParseHexColour(std::string_view text) {
    // "FF8000" is read as 0xFF8000 and becomes 0x0080FF, with red in the low byte.
    return SwapRedBlue(static_cast<u32>(ParseHexadecimal(text)));
}

std::vector<std::string_view> SplitArguments(std::string_view text, std::size_t limit) {
    std::vector<std::string_view> pieces;
    std::size_t i = 0;
    while (i < text.size() && pieces.size() < limit) {
        while (i < text.size() && IsBlankOrTab(text[i]))
            ++i;
        std::size_t start = i;
        while (i < text.size() && !IsBlankOrTab(text[i]))
            ++i;
        // Trailing blanks leave i equal to start, so they add no empty piece. Text beyond the
        // limit is ignored: "a b c" with limit 2 gives "a" and "b".
        if (i > start)
            pieces.push_back(text.substr(start, i - start));
    }
    return pieces;
}

std::string_view TrimControls(std::string_view text) {
    while (!text.empty() && IsControlOrBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsControlOrBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace velmar
