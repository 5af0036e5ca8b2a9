// Line and token stepping over a text without touching it.
#include "nativeformat/TextCursor.h"

#include "nativeformat/NativeNumber.h"

#include <array>

namespace velmar {

namespace {

// Steps through a text by offset and hands out views into it, so a view is valid only as long as
// the text. One byte table separates field characters, blanks and line ends, and both line and
// token stepping rest on it. LineTokens stops at a line end without passing it.
enum CharClass : unsigned char { kFieldChar = 0, kSeparator = 1, kLineEnd = 2 };

constexpr std::array<unsigned char, 256> MakeClasses() {
    std::array<unsigned char, 256> classes{};
    classes[' '] = classes['\t'] = kSeparator;
    classes['\r'] = classes['\n'] = kLineEnd;
    return classes;
}

constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

// The cast keeps UTF-8 bytes above 127 from becoming negative indexes where char is signed.
unsigned char ClassOf(char c) {
    return kClasses[static_cast<unsigned char>(c)];
}

std::size_t FindLineEnd(std::string_view text, std::size_t from) {
    const char* data = text.data();
    std::size_t size = text.size();
    while (from < size && ClassOf(data[from]) != kLineEnd)
        ++from;
    return from;
}

} // namespace

std::string_view TextCursor::PeekLine() const {
    std::string_view rest = Remaining();
    return rest.substr(0, FindLineEnd(rest, 0));
}

std::string_view TextCursor::TakeLine() {
    std::string_view line = PeekLine();
    SkipLine(line.size());
    return line;
}

// from counts from pos_; TakeLine passes the line's length so the line is not scanned twice.
void TextCursor::SkipLine(std::size_t from) {
    std::size_t end = FindLineEnd(text_, pos_ + from);
    // CR LF is passed as one line end: in "a\r\nb" end goes from 1 to 3.
    if (end < text_.size())
        end += text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1;
    pos_ = end;
}

std::size_t TextCursor::LineOf(std::size_t offset) const {
    std::size_t line = 1;
    const std::size_t end = offset < text_.size() ? offset : text_.size();
    for (std::size_t i = 0; i < end; ++i)
        if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n')))
            ++line;
    return line;
}

std::size_t LineTokens::LineEnd() const {
    return FindLineEnd(text_, pos_);
}

// At a line end the result is empty and pos_ stays there, however often it is called.
std::string_view LineTokens::Next() {
    const char* data = text_.data();
    std::size_t size = text_.size();
    while (pos_ < size && ClassOf(data[pos_]) == kSeparator)
        ++pos_;
    std::size_t start = pos_;
    while (pos_ < size && ClassOf(data[pos_]) == kFieldChar)
        ++pos_;
    return text_.substr(start, pos_ - start);
}

double LineTokens::NextNumber() {
    const char* data = text_.data();
    std::size_t size = text_.size();
    while (pos_ < size && ClassOf(data[pos_]) == kSeparator)
        ++pos_;
    // Most numbers are read in the same walk that finds the end of their token.
    const char* stop = nullptr;
    double value = 0;
    if (ReadPlainDecimal(data + pos_, data + size, stop, value)) {
        std::size_t end = static_cast<std::size_t>(stop - data);
        // The quick result counts only if the token ends where the number does.
        if (end == size || ClassOf(data[end]) != kFieldChar) {
            pos_ = end;
            return value;
        }
    }
    // pos_ still stands at the token's start, so Next takes the token whole.
    return ReadDouble(Next());
}

// Drops one separator only; further blanks belong to the text returned.
std::string_view LineTokens::RestAfterSeparator() {
    if (pos_ < text_.size() && IsFieldSeparator(text_[pos_]))
        ++pos_; // the separator that ended the token
    return Rest();
}

std::string_view LineTokens::Rest() {
    std::size_t start = pos_;
    pos_ = LineEnd();
    return text_.substr(start, pos_ - start);
}

} // namespace velmar
