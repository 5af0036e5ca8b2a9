// Line and token stepping over a text without touching it.
#include "nativeformat/TextCursor.h"

namespace velmar {

std::string_view TextCursor::LineAt(std::size_t& next) const {
    const char* data = text_.data();
    std::size_t size = text_.size();
    std::size_t end = pos_;
    while (end < size && data[end] != '\r' && data[end] != '\n')
        ++end;
    next = end;
    if (end < size)
        next += data[end] == '\r' && end + 1 < size && data[end + 1] == '\n' ? 2 : 1;
    return text_.substr(pos_, end - pos_);
}

std::string_view TextCursor::PeekLine() const {
    std::size_t next = 0;
    return AtEnd() ? std::string_view() : LineAt(next);
}

void TextCursor::SkipLine() {
    TakeLine();
}

std::string_view TextCursor::TakeLine() {
    if (AtEnd())
        return {};
    std::size_t next = 0;
    std::string_view line = LineAt(next);
    pos_ = next;
    return line;
}

std::string_view LineTokens::Next() {
    while (pos_ < line_.size() && IsFieldSeparator(line_[pos_]))
        ++pos_;
    std::size_t start = pos_;
    while (pos_ < line_.size() && !IsFieldSeparator(line_[pos_]))
        ++pos_;
    return line_.substr(start, pos_ - start);
}

std::string_view LineTokens::RestAfterSeparator() const {
    std::size_t start = pos_;
    if (start < line_.size())
        ++start; // the separator that ended the token
    return line_.substr(start);
}

} // namespace velmar
