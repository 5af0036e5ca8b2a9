// Numbers in the dialog fields: shown with a decimal comma, read back with either separator.
#pragma once

#include "core/String.h"

namespace velmar {

// "%g" of the value with every '.' replaced by ','; rounded to two decimals first when asked.
String FormatDialogNumber(double value, bool twoDecimals);

// The leading decimal number of the text with every ',' taken as '.'; text without one reads as
// 0, trailing text such as a unit is ignored.
double ReadDialogNumber(const char* text);

} // namespace velmar
