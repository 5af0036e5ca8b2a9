// Sine waves from whole quarter periods, with axes and ticks.
#include <gtest/gtest.h>

#include <cmath>

#include "GeneratorTestSupport.h"
#include "generators/SineGenerator.h"

namespace velmar {
namespace {

using testing::AddedPath;
using testing::ExpectNear;

constexpr double kPi = 3.141592653589793;
// The default amplitude of 20 mm in points. It also scales the x axis, one radian being one
// amplitude long, so a full period measures 2π * 56.693, about 356.2 points.
constexpr double kAmplitude = 20 * 2.834653369727658;

class SineGenerator : public ::testing::Test {
protected:
    // Clears the settings kept from an earlier generation, which would otherwise carry over
    // between tests.
    void SetUp() override { RememberedSineSettings().Reset(); }

    // The result of GenerateSine is not checked here; a generation that adds nothing shows up as a
    // null path.
    PathObject* Wave(double start, double end, bool axes, bool ticks = false) {
        SineSettings settings;
        settings.start = start;
        settings.end = end;
        settings.axes = axes;
        settings.ticks = ticks;
        GenerateSine(document, settings);
        return AddedPath(document);
    }

    Document document;
};

TEST_F(SineGenerator, DefaultsGiveAxesAndFourCurvesEndingAtTwoPi) {
    ASSERT_TRUE(GenerateSine(document, SineSettings()));
    PathObject* path = AddedPath(document);
    ASSERT_NE(path, nullptr);
    EXPECT_NEAR(kAmplitude, 56.693, 1e-3);
    // The two axes come first with two nodes each, then the wave's starting node and three nodes
    // for each of its four quarters.
    ASSERT_EQ(path->CountNodes(), 4u + 1u + 12u);
    ExpectNear(path->GetNode(0), {0, 0});
    ExpectNear(path->GetNode(1), {2 * kPi * kAmplitude, 0});
    ExpectNear(path->GetNode(2), {0, kAmplitude});
    ExpectNear(path->GetNode(3), {0, -kAmplitude});
    EXPECT_EQ(NodeKind(path->GetNodeType(4)), NodeMoveTo);
    ExpectNear(path->GetNode(4), {0, 0});
    // The first quarter ends three nodes after the wave's start at node 4, on the crest at π/2.
    ExpectNear(path->GetNode(7), {1.5707963267949 * kAmplitude, kAmplitude});
    ExpectNear(path->GetNode(16), {2 * kPi * kAmplitude, 0});
    EXPECT_FALSE(path->HasFill());
}

TEST_F(SineGenerator, RangeIsWidenedToWholeQuarters) {
    struct Case {
        double start, end;
        // The start is rounded down and the end up to a multiple of 90°: 45 to 100 becomes 0 to
        // 180, two quarters.
        u32 quarters;
        // The wave keeps its place on the x axis instead of moving to the origin, so a start of
        // 270° lies at 3π/2 amplitudes, in the trough.
        Point first;
    };
    const Case cases[] = {
        {45, 100, 2, {0, 0}},
        {180, 360, 2, {kPi * kAmplitude, 0}},
        {270, 360, 1, {(kPi + 1.5707963267949) * kAmplitude, -kAmplitude}},
        {-720, 720, 16, {-4 * kPi * kAmplitude, 0}},
    };
    for (const Case& c : cases) {
        document.Reset();
        PathObject* path = Wave(c.start, c.end, false);
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->CountNodes(), 1 + 3 * c.quarters) << c.start << " " << c.end;
        ExpectNear(path->GetNode(0), c.first, 1e-9);
    }
    document.Reset();
    PathObject* down = Wave(180, 360, false);
    // Node 3 ends the first quarter, at 270°.
    EXPECT_LT(down->GetNode(3).y, 0); // from π the wave goes down first
}

TEST_F(SineGenerator, AxesSpanTheWholeRange) {
    PathObject* path = Wave(-720, 720, true);
    ASSERT_NE(path, nullptr);
    // 720° is 4π, so the horizontal axis reaches as far on both sides as the widened range.
    ExpectNear(path->GetNode(0), {-4 * kPi * kAmplitude, 0}, 1e-9);
    ExpectNear(path->GetNode(1), {4 * kPi * kAmplitude, 0}, 1e-9);
}

TEST_F(SineGenerator, TicksAtEveryNinetyDegreesWithinTheAxis) {
    PathObject* path = Wave(0, 360, true, true);
    ASSERT_NE(path, nullptr);
    // Ticks sit between the axes and the wave. Both ends of the range get one, so four quarters
    // have five ticks of two nodes each.
    ASSERT_EQ(path->CountNodes(), 4u + 5u * 2u + 13u);
    for (int k = 0; k < 5; ++k) {
        const double x = k * 90 / 57.29577951308232 * kAmplitude;
        // The upper end of a tick comes first. At this amplitude it reaches 1 mm to either side of
        // the axis.
        ExpectNear(path->GetNode(4 + 2 * k), {x, kAmplitude / 20});
        ExpectNear(path->GetNode(5 + 2 * k), {x, -kAmplitude / 20});
    }
}

TEST_F(SineGenerator, NoQuarterAndNoAxesAddsNothing) {
    SineSettings settings;
    // The start is 0 by default, so this leaves no quarter at all, and with the axes off as well
    // no figure remains.
    settings.end = 0;
    settings.axes = false;
    EXPECT_FALSE(GenerateSine(document, settings));
    EXPECT_EQ(document.CountObjects(), 0u);
}

TEST_F(SineGenerator, AnglesAreClampedAndOrdered) {
    SineSettings settings;
    settings.start = 500;
    settings.end = 800;
    SineSettings stored = NormaliseSineSettings(settings);
    EXPECT_EQ(stored.start, 500);
    // Angles stop at 720; 800 is cut, while 500 is in range and stays.
    EXPECT_EQ(stored.end, 720);
    settings.start = 100;
    settings.end = 50;
    settings.amplitude = 5000;
    stored = NormaliseSineSettings(settings);
    // A start greater than the end is swapped with it, not refused.
    EXPECT_EQ(stored.start, 50);
    EXPECT_EQ(stored.end, 100);
    EXPECT_EQ(stored.amplitude, 1000);
}

} // namespace
} // namespace velmar
