/*
 * Checks RoundTo with a table of exact halves and with values that scaling by a power of ten could
 * spoil.
 */
#include "core/RoundTo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmar {
namespace {

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

TEST(RoundTo, RoundsHalvesAwayFromZero) {
    // 0.375 is exact in binary, so 37.5 is a true half and goes to 0.38; 10 decimals must give
    // 1.0, the same as rounding to none.
    const RoundCase cases[] = {
        {0.375, 2, 0.38}, {-0.375, 2, -0.38}, {2.5, 0, 3.0},
        {-2.5, 0, -3.0},  {1.23456, 10, 1.0}, {7.0, 3, 7.0},
    };
    for (const RoundCase& c : cases)
        EXPECT_DOUBLE_EQ(RoundTo(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

// Scaling a large value up by the power of ten must not overflow into infinity.
TEST(RoundTo, LargeAndNonFiniteValuesComeBackUnchanged) {
    const double values[] = {1e308, -1e308, 1.7976931348623157e308, 0x1p52, -0x1p53 - 2};
    for (double v : values)
        for (int decimals : {0, 1, 4, 9})
            EXPECT_EQ(RoundTo(v, decimals), v) << v << " to " << decimals;
    // Scaled by 10^4 this is 1e16 + 2500, past 2^53, where doubles no longer hold every integer.
    EXPECT_EQ(RoundTo(1e12 + 0.25, 4), 1e12 + 0.25);
    EXPECT_TRUE(std::isinf(RoundTo(HUGE_VAL, 4)));
    EXPECT_TRUE(std::isnan(RoundTo(std::nan(""), 4)));
}

} // namespace
} // namespace velmar
