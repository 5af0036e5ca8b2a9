// Number texts of the native format: "%g" (core/FormatG.h) and hexadecimal as printf writes them in
// the C locale,
// and the lenient reading of a token (its leading number; no number reads as 0).
#pragma once

#include "core/FormatG.h"
#include "core/Types.h"

#include <string_view>

namespace velmar {

// Room that any of the formatters below needs, terminator not included.
constexpr int kNumberTextRoom = kGTextRoom;

// printf "%0*X" of value: upper-case hexadecimal with at least minDigits digits.
char* FormatHex(u32 value, int minDigits, char* out);
// printf "%u".
char* FormatUnsigned(u32 value, char* out);

// atof of a token: its leading decimal (or 0x hexadecimal) number, 0 when it has none. "inf",
// "nan" and numbers beyond the range ("1e999") read as infinite or not a number, which no drawing
// holds: the readers refuse them.
double ReadDouble(std::string_view token);
// The whole token as one decimal number ([+-]digits[.digits][e[+-]digits], "nan" and "inf"
// included); false when anything is left over or the number is beyond the range.
bool ReadWholeNumber(std::string_view token, double& value);
// The short plain form [-]digits[.digits] at the start of [first, last), read exactly; false for
// anything else (the caller then reads it as ReadDouble does). stop receives the end of the number.
bool ReadPlainDecimal(const char* first, const char* last, const char*& stop, double& value);
// atoi of a token, clamped to the range of int.
int ReadInt(std::string_view token);
// strtoul(token, 16) cut to 32 bits; a value beyond the range reads as all ones.
u32 ReadHex(std::string_view token);

} // namespace velmar
