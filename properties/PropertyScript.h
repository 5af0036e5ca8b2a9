// Reading a property script: its command lines split into keyword and argument, and the number
// conversions the commands use. Knows nothing of graphic objects.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmar {

struct PropertyCommandLine {
    std::string_view keyword;
    std::string_view argument; // the rest of the line after the first blank or tab, unchanged
};

// The non-empty lines of a script (carriage return and line feed both end a line), each with its
// leading characters of code 32 or less skipped. Lines that hold nothing else are left out.
std::vector<PropertyCommandLine> SplitPropertyScript(std::string_view script);

// Letter case of A..Z ignored.
bool KeywordEquals(std::string_view keyword, std::string_view word);

// Leading decimal integer as the standard conversion reads it; 0 without a number.
long ParseDecimal(std::string_view text);
// Leading floating-point number with a decimal point; 0 without a number. Independent of the locale.
double ParseNumber(std::string_view text);
// Leading hexadecimal number, optional "0x" prefix, read as a signed 32-bit value (clamped).
std::int32_t ParseHexadecimal(std::string_view text);
// A colour written as RRGGBB in the object's own form (red in bits 0..7, upper byte 0).
std::uint32_t ParseHexColour(std::string_view text);

// The pieces between blanks and tabs, empty ones skipped, at most `limit` of them.
std::vector<std::string_view> SplitArguments(std::string_view text, std::size_t limit);

// Blanks and control characters (code 32 or less) removed at both ends.
std::string_view TrimControls(std::string_view text);

} // namespace velmar
