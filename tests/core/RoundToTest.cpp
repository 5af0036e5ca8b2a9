#include "core/RoundTo.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

TEST(RoundTo, RoundsHalvesAwayFromZero) {
    const RoundCase cases[] = {
        {0.375, 2, 0.38}, {-0.375, 2, -0.38}, {2.5, 0, 3.0},
        {-2.5, 0, -3.0},  {1.23456, 10, 1.0}, {7.0, 3, 7.0},
    };
    for (const RoundCase& c : cases)
        EXPECT_DOUBLE_EQ(RoundTo(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

} // namespace
} // namespace velmar
