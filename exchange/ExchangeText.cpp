// Line and word access to an exchange text, and its number forms.
#include "exchange/ExchangeText.h"

#include <charconv>
#include <limits>

namespace velmar {

namespace {

// Cuts an exchange text into lines and a line into words, and turns words into numbers.
// ExchangeCursor shows a line with FirstLine and consumes it with DropLine; FirstWord and DropWord
// split the same two steps for a line view, and NextInt and NextDecimal join them with a parse.
// Lines and words are views into the caller's buffer, which must outlive them. A word that holds
// no number gives 0, so callers get no error to check.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

} // namespace

std::string_view ExchangeCursor::FirstLine() const {
    const std::string_view rest = text_.substr(pos_);
    const std::size_t end = rest.find_first_of("\r\n");
    return end == std::string_view::npos ? rest : rest.substr(0, end);
}

void ExchangeCursor::DropLine() {
    pos_ += FirstLine().size();
    // CR is tested before LF so that CR LF goes as one line end; testing LF first would leave an
    // empty line behind each CR LF.
    if (pos_ < text_.size() && text_[pos_] == '\r')
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
}

std::string_view FirstWord(std::string_view line) {
    std::size_t start = SkipBlanks(line, 0);
    std::size_t end = start;
    while (end < line.size() && !IsBlank(line[end]))
        ++end;
    return line.substr(start, end - start);
}

void DropWord(std::string_view& line) {
    std::size_t end = SkipBlanks(line, 0);
    while (end < line.size() && !IsBlank(line[end]))
        ++end;
    if (end < line.size())
        ++end;
    line.remove_prefix(end);
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t start = SkipBlanks(text, 0);
    std::size_t end = text.size();
    while (end > start && IsBlank(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

i32 ParseExchangeInt(std::string_view word) {
    std::size_t i = SkipBlanks(word, 0);
    bool negative = false;
    if (i < word.size() && (word[i] == '-' || word[i] == '+'))
        negative = word[i++] == '-';
    constexpr u64 kCeiling = 0x1FFFFFFFFull; // anything above 32 bits saturates
    u64 value = 0;
    // Past the ceiling further digits are skipped, so a long run of them cannot overflow the
    // 64-bit value.
    for (; i < word.size() && IsDigit(word[i]); ++i)
        value = value > kCeiling ? value : value * 10 + static_cast<u64>(word[i] - '0');
    if (value > 0xFFFFFFFFull)
        return negative ? std::numeric_limits<i32>::min() : std::numeric_limits<i32>::max();
    // 4294967295 keeps its bits and becomes -1; negating as u32 lets "-2147483648" through without
    // signed overflow.
    const u32 bits = static_cast<u32>(value);
    return static_cast<i32>(negative ? 0u - bits : bits);
}

double ParseExchangeDecimal(std::string_view word) {
    std::size_t i = SkipBlanks(word, 0);
    bool negative = false;
    if (i < word.size() && (word[i] == '-' || word[i] == '+'))
        negative = word[i++] == '-';
    // from_chars would also accept "inf", "nan" and a second minus sign; asking for a digit or a
    // point with a digit turns such words into 0.
    const bool digitFirst = i < word.size() && IsDigit(word[i]);
    const bool fractionFirst = i + 1 < word.size() && word[i] == '.' && IsDigit(word[i + 1]);
    if (!digitFirst && !fractionFirst)
        return 0.0;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(word.data() + i, word.data() + word.size(), value, std::chars_format::general);
    (void)end;
    if (error != std::errc())
        return 0.0;
    return negative ? -value : value;
}

i32 NextInt(std::string_view& line) {
    const i32 value = ParseExchangeInt(FirstWord(line));
    DropWord(line);
    return value;
}

double NextDecimal(std::string_view& line) {
    const double value = ParseExchangeDecimal(FirstWord(line));
    DropWord(line);
    return value;
}

} // namespace velmar
