// Lengths typed with an optional unit ("1,5 cm", "3in", "12"), read into millimetres, and the
// text form in which the generator dialogs show a stored length.
#pragma once

#include "core/String.h"
#include "core/Units.h"

namespace velmar {

// The length in millimetres; a comma counts as the decimal point. A bare number is millimetres,
// a unit of the table (nm µm µ mm cm dm m km pt in ft yd mi, case-sensitive) converts, any other
// unit text is ignored. The micro sign may come as byte 0xB5 (Windows-1252) or as UTF-8.
// Text without a number gives 0.
double ParseLength(const char* text);

// "%g mm" with a decimal point ("2.5 mm").
String FormatLength(double millimetres);

// Replaces every ',' by '.' in place.
void DecimalCommaToPoint(String& text);

// The leading decimal number of text (blanks skipped, optional sign, '.' as the decimal point,
// optional exponent), independent of the C locale. end receives where the number stopped, or
// text itself when there is none; the result is then 0. A number beyond the range of a double
// ("1e999") is none; one too small to tell from 0 is 0.
double ReadLeadingNumber(const char* text, const char** end = nullptr);

// printf's "%g" (six significant digits, no trailing zeros) with a decimal point, whatever the
// C locale says.
String FormatNumberG(double value);

} // namespace velmar
