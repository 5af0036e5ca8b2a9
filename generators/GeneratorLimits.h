// The range every generator dialog accepts for its lengths, and its check of a typed length.
#pragma once

namespace velmar {

inline constexpr double kSmallestGeneratorLength = 1.0; // millimetres
inline constexpr double kLargestGeneratorLength = 1000.0;

double ClampGeneratorLength(double millimetres);
bool IsGeneratorLengthValid(double millimetres);

// What the dialogs check while the user types: ParseLength of the text (comma as decimal point)
// lies in 1..1000 mm. OK is enabled exactly then.
bool IsGeneratorLengthTextValid(const char* text);

} // namespace velmar
