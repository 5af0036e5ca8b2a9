// printf "%g" of a double (six significant digits, "." as the decimal point) whatever the locale:
// the number formatter of the native and SVG writers.
#pragma once

namespace velmar {

// Room the text needs, terminator not included.
constexpr int kGTextRoom = 32;

// Writes the text of value, no terminator; a value that is not finite is written as 0 (the files
// hold numbers only). Returns the end of the text.
char* FormatG(double value, char* out);
// FormatG of RoundTo(value, decimals): how the writers put out coordinates, widths and sizes.
char* FormatRounded(double value, int decimals, char* out);

} // namespace velmar
