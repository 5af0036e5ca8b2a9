// Rounding to a number of decimals, halves away from zero.
#pragma once

namespace velmar {

// decimals 1..9 round to that many places; any other value rounds to a whole number. A value too
// large to have decimals at that scale, or not finite, comes back unchanged.
double RoundTo(double value, int decimals);

} // namespace velmar
