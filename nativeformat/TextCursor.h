// A read position in a text held elsewhere: readers take lines from the front by moving the
// position, so the text is never copied or shifted and reading stays linear in its size.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmar {

// A line ends at the first carriage return or line feed; a carriage return followed by a line
// feed is one end.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Characters consumed so far.
    std::size_t Offset() const { return pos_; }
    // The text from the position on; its first line is the line at the position.
    std::string_view Remaining() const { return text_.substr(pos_); }
    // The line at the position, without its end.
    std::string_view PeekLine() const;
    std::string_view TakeLine();
    // Moves past the end of the line at the position, looking for it from `from` characters on
    // (a reader that has already walked part of the line passes how far it got).
    void SkipLine(std::size_t from = 0);
    // The number of the line, counted from 1, in which the character at offset stands. Linear in
    // the offset: for messages.
    std::size_t LineOf(std::size_t offset) const;

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The fields of the first line of a text: tokens are runs of characters other than blank and
// tab, and the line stops at its end, whatever follows.
class LineTokens {
public:
    explicit LineTokens(std::string_view text) : text_(text) {}

    // The next token; empty when the line has no more.
    std::string_view Next();
    // The next token read as a number (ReadDouble); 0 when the line has no more.
    double NextNumber();
    // The rest of the line after the one blank or tab that follows the last token read.
    std::string_view RestAfterSeparator();
    // Everything after the last token read up to the line end, blanks included.
    std::string_view Rest();
    // How far into the text the reading got.
    std::size_t Position() const { return pos_; }

private:
    std::size_t LineEnd() const;

    std::string_view text_;
    std::size_t pos_ = 0;
};

constexpr bool IsFieldSeparator(char c) {
    return c == ' ' || c == '\t';
}

} // namespace velmar
