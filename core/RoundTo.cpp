#include "core/RoundTo.h"

#include <cmath>

namespace velmar {

double RoundTo(double value, int decimals) {
    double factor = 1.0;
    if (decimals >= 1 && decimals <= 9)
        factor = std::pow(10.0, decimals);
    if (value >= 0)
        return std::floor(value * factor + 0.5) / factor;
    return std::ceil(value * factor - 0.5) / factor;
}

} // namespace velmar
