// A read position in a text held elsewhere: readers take lines from the front by moving the
// position, so the text is never copied or shifted and reading stays linear in its size.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmar {

class TextCursor {
public:
    explicit TextCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Characters consumed so far.
    std::size_t Offset() const { return pos_; }
    std::string_view Remaining() const { return text_.substr(pos_); }
    // The line at the position, without its end: it ends at the first carriage return or line
    // feed (a carriage return followed by a line feed is one end).
    std::string_view PeekLine() const;
    // Moves past the line at the position and its end.
    void SkipLine();
    std::string_view TakeLine();

private:
    // The line at the position; `next` receives the position behind its end.
    std::string_view LineAt(std::size_t& next) const;

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The fields of one line: tokens are runs of characters other than blank and tab.
class LineTokens {
public:
    explicit LineTokens(std::string_view line) : line_(line) {}

    // The next token; empty when the line has no more.
    std::string_view Next();
    // The rest of the line after the one blank or tab that follows the last token read.
    std::string_view RestAfterSeparator() const;
    // Everything after the last token read, blanks included.
    std::string_view Rest() const { return line_.substr(pos_); }

private:
    std::string_view line_;
    std::size_t pos_ = 0;
};

constexpr bool IsFieldSeparator(char c) {
    return c == ' ' || c == '\t';
}

} // namespace velmar
