// Character conversions between the 8-bit code page (Windows-1252), UTF-8 and UTF-16, through iconv.
// Unconvertible characters become '?' (8-bit) or U+FFFD (UTF-16) instead of failing the whole text.
#pragma once

#include <string>
#include <string_view>

namespace velmar::platform {

std::u16string AnsiToUtf16(std::string_view ansi);
std::string Utf16ToAnsi(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);

} // namespace velmar::platform
