#include "core/RoundTo.h"

#include <cmath>

namespace velmar {

double RoundTo(double value, int decimals) {
    // Writers round millions of coordinates: the exact powers come from a table, not from pow.
    static constexpr double kFactors[10] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double factor = (decimals >= 1 && decimals <= 9) ? kFactors[decimals] : 1.0;
    // From 2^52 on a double holds no fraction: such a value (and one that is no finite number) is
    // already rounded, and scaling it up could overflow to infinity.
    if (!(std::fabs(value) * factor < 0x1p52))
        return value;
    if (value >= 0)
        return std::floor(value * factor + 0.5) / factor;
    return std::ceil(value * factor - 0.5) / factor;
}

} // namespace velmar
