// Spirals: quarter turns fitted on the exact curve, ending on or inside the radius.
#include <gtest/gtest.h>

#include <cmath>

#include "GeneratorTestSupport.h"
#include "generators/SpiralGenerator.h"

namespace velmar {
namespace {

using testing::AddedPath;
using testing::ExpectNear;

constexpr double kPointsPerMm = 2.834653369727658;

class SpiralGenerator : public ::testing::Test {
protected:
    void SetUp() override { RememberedSpiralSettings().Reset(); }

    // The radius is in millimetres. Growth is millimetres per turn for the Archimedean spiral but
    // a factor per turn for the logarithmic one.
    PathObject* Spiral(double radius, double growth, int mode) {
        SpiralSettings settings;
        settings.maxRadius = radius;
        settings.growth = growth;
        settings.mode = mode;
        EXPECT_TRUE(GenerateSpiral(document, settings));
        return AddedPath(document);
    }

    // Every quarter ends on an anchor; none but the first may lie beyond the radius.
    static void ExpectQuartersInside(const PathObject& path, double radius) {
        // Node 3 ends the first quarter, which is exempt, so the check starts at node 6 and steps
        // from anchor to anchor, passing over the handles.
        for (u32 i = 6; i < path.CountNodes(); i += 3)
            EXPECT_LE(std::hypot(path.GetNode(i).x, path.GetNode(i).y), radius) << i;
    }

    Document document;
};

TEST_F(SpiralGenerator, ArchimedeanEndsAfterFiveAndAHalfTurns) {
    PathObject* path = Spiral(56, 10, SpiralArchimedean);
    ASSERT_NE(path, nullptr);
    // Each quarter adds 10 / 4 = 2.5 mm of radius, and 56 / 2.5 = 22.4 leaves 22 whole quarters.
    // They end at 55 mm after five and a half turns, on the negative x axis.
    EXPECT_EQ(path->CountNodes(), 1u + 22u * 3u);
    ExpectNear(path->GetNode(0), {0, 0});
    const Point end = path->GetNode(path->CountNodes() - 1);
    EXPECT_NEAR(end.x, -5.5 * 10 * kPointsPerMm, 1e-9);
    EXPECT_NEAR(end.x, -155.90, 1e-2);
    EXPECT_NEAR(end.y, 0, 1e-9);
    ExpectQuartersInside(*path, 56 * kPointsPerMm);
    EXPECT_FALSE(path->HasFill());
}

TEST_F(SpiralGenerator, LogarithmicDoublesEveryTurn) {
    PathObject* path = Spiral(50, 2, SpiralLogarithmic);
    ASSERT_NE(path, nullptr);
    // The curve starts one point, not one millimetre, from the centre. The radius is 141.7 points;
    // seven turns reach 2^7 = 128 and one more quarter would reach about 152, so 28 quarters are
    // drawn.
    EXPECT_EQ(path->CountNodes(), 1u + 28u * 3u);
    ExpectNear(path->GetNode(0), {1, 0});
    ExpectNear(path->GetNode(12), {2, 0}, 1e-9); // one turn
    ExpectNear(path->GetNode(path->CountNodes() - 1), {128, 0}, 1e-9);
    ExpectQuartersInside(*path, 50 * kPointsPerMm);
}

TEST_F(SpiralGenerator, TheFirstQuarterIsDrawnEvenBeyondTheRadius) {
    PathObject* path = Spiral(1, 1000, SpiralArchimedean);
    ASSERT_NE(path, nullptr);
    // The first quarter already ends at 250 mm, yet it is kept so that the path is never empty.
    EXPECT_EQ(path->CountNodes(), 4u);
}

TEST_F(SpiralGenerator, GrowthIsForcedIntoItsRange) {
    SpiralSettings entered;
    entered.mode = SpiralLogarithmic;
    entered.growth = 1;
    const SpiralSettings prepared = PrepareSpiralSettings(entered);
    // A factor of 1 would circle at a constant distance and never reach the radius, so the lower
    // limit lies just above it.
    EXPECT_EQ(prepared.growth, 1.01);
    EXPECT_STREQ(SpiralGrowthText(prepared).CStr(), "1,01");
    Spiral(1, 0, SpiralArchimedean); // what OK remembers is the prepared value
    // The Archimedean mode has its own lower limit: 0 becomes 1, not 1.01.
    EXPECT_EQ(RememberedSpiralSettings().growth, 1);
    entered.growth = 5000;
    EXPECT_EQ(PrepareSpiralSettings(entered).growth, 1000);
}

TEST_F(SpiralGenerator, GrowthTextFollowsTheMode) {
    SpiralSettings settings;
    EXPECT_STREQ(SpiralGrowthText(settings).CStr(), "10 mm");
    settings.mode = SpiralLogarithmic;
    // A factor has no unit, so the same value loses its "mm" in this mode.
    EXPECT_STREQ(SpiralGrowthText(settings).CStr(), "10");
    settings.growth = 2.5;
    EXPECT_STREQ(SpiralGrowthText(settings).CStr(), "2,5");
}

TEST_F(SpiralGenerator, PointsOfTheExactCurves) {
    // A quarter of a turn at 40 per turn is a distance of 10, straight up.
    ExpectNear(ArchimedeanPoint(90, 40), {0, 10}, 1e-12);
    ExpectNear(ArchimedeanPoint(360, 40), {40, 0}, 1e-12);
    ExpectNear(LogarithmicPoint(0, 3), {1, 0}, 1e-12);
    // Two turns at a growth of size 3 give 3² = 9; the negative sign does not turn the point to
    // the other side.
    ExpectNear(LogarithmicPoint(720, -3), {9, 0}, 1e-9);
}

} // namespace
} // namespace velmar
