// Circles and arcs: the full circle, quarters and the bisected remainder, spokes and centre cross.
#include <gtest/gtest.h>

#include <cmath>

#include "GeneratorTestSupport.h"
#include "generators/CircleGenerator.h"
#include "generators/GeneratorLimits.h"

namespace velmar {
namespace {

using testing::AddedPath;
using testing::ExpectNear;

// Ten millimetres in points, about 28.3465, the radius the tests expect when the settings name
// none. The digits matter: 72 / 25.4 in place of this factor would shift the radius by about 8e-5,
// far more than the 1e-9 that ExpectNear allows by default.
constexpr double kRadius = 10 * 2.834653369727658;
constexpr double kDegree = 1 / 57.29577951308232;

// Angles run counterclockwise from the positive x axis around the origin, so 90 gives {0,
// kRadius}.
Point OnCircle(double degrees) {
    return {kRadius * std::cos(degrees * kDegree), kRadius * std::sin(degrees * kDegree)};
}

class CircleGenerator : public ::testing::Test {
protected:
    // The remembered settings live outside the fixture and are overwritten by a generation, so
    // without the reset one test would see the angles of another.
    void SetUp() override { RememberedCircleSettings().Reset(); }

    // The radius stays at its default. A failed generation is only recorded here and the helper
    // goes on, so callers check the returned pointer for null before they use it.
    PathObject* Arc(double start, double end, bool spokes = false, bool centre = false) {
        CircleSettings settings;
        settings.start = start;
        settings.end = end;
        settings.spokes = spokes;
        settings.centre = centre;
        EXPECT_TRUE(GenerateCircle(document, settings));
        return AddedPath(document);
    }

    Document document;
};

TEST_F(CircleGenerator, DefaultsGiveAClosedFullCircleOfThirteenNodes) {
    // Equal angles mean a whole turn, not an empty sweep. Four quarters of three nodes each after
    // the starting node make 13.
    PathObject* path = Arc(0, 0);
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->CountNodes(), 13u);
    ExpectNear(path->GetNode(0), {kRadius, 0});
    ExpectNear(path->GetNode(1), {kRadius, CircleKappa * kRadius});
    // Each quarter ends on every third node, so node 6 closes the second quarter at 180°.
    ExpectNear(path->GetNode(6), {-kRadius, 0});
    ExpectNear(path->GetNode(12), {kRadius, 0});
    EXPECT_TRUE(path->GetNodeType(12) & NodeClose);
}

TEST_F(CircleGenerator, ArcsAreWholeQuartersAndOneRemainder) {
    struct Case {
        double start, end;
        // One starting node plus three for each segment: 0 to 100 has two segments, hence 1 + 2 *
        // 3 = 7.
        u32 nodes;
        double firstAngle;
    };
    const Case cases[] = {
        {0, 100, 7, 0},      // a quarter and 10°
        {0, 45, 4, 0},       // one remainder only
        {270, 100, 10, 270}, // sweep 190: two quarters and 10°, turned by 270°
        {90, 10, 13, 90},    // sweep 280: three quarters and 10°
        {0, 90, 4, 0},       // exact quarters leave no remainder segment
        {0, 180, 7, 0},      {10, 280, 10, 10},
    };
    for (const Case& c : cases) {
        // AddedPath accepts exactly one selected object, so each case starts from an emptied
        // document.
        document.Reset();
        PathObject* path = Arc(c.start, c.end);
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->CountNodes(), c.nodes) << c.start << " " << c.end;
        ExpectNear(path->GetNode(0), OnCircle(c.firstAngle), 1e-6);
        ExpectNear(path->GetNode(path->CountNodes() - 1), OnCircle(c.end), 1e-6);
        // An arc without spokes stays open, unlike the full circle.
        EXPECT_FALSE(path->GetNodeType(path->CountNodes() - 1) & NodeClose);
    }
}

TEST_F(CircleGenerator, RemainderFactorPutsTheMidpointOnTheCircle) {
    PathObject path;
    path.MoveTo(1, 0);
    // ArcSegment continues from the current point, so the path needs its MoveTo first and node 1
    // is the first handle.
    ArcSegment(path, 1, 0, 45);
    // The handle runs along the tangent; its length is the control factor.
    const Point c1 = path.GetNode(1);
    EXPECT_NEAR(c1.x, 1, 1e-12);
    // The factor is 4/3 of the tangent of a quarter of the sweep, here 45 / 4 = 11.25°.
    EXPECT_NEAR(c1.y, 4.0 / 3.0 * std::tan(11.25 * kDegree), 1e-9);
    EXPECT_NEAR(c1.y, 0.2652, 1e-4);
}

TEST_F(CircleGenerator, SpokesReturnToTheCentre) {
    PathObject* path = Arc(0, 60, true);
    ASSERT_NE(path, nullptr);
    // Centre, arc start, two handles, arc end and centre again: 60° needs a single segment.
    ASSERT_EQ(path->CountNodes(), 6u);
    ExpectNear(path->GetNode(0), {0, 0});
    ExpectNear(path->GetNode(1), {kRadius, 0});
    ExpectNear(path->GetNode(4), OnCircle(60), 1e-6);
    ExpectNear(path->GetNode(5), {0, 0});
}

TEST_F(CircleGenerator, CentreCrossIsNotTurnedWithTheArc) {
    PathObject* path = Arc(90, 180, false, true);
    ASSERT_NE(path, nullptr);
    const u32 n = path->CountNodes();
    // The quarter takes nodes 0 to 3. Each line of the cross then takes three, its two ends and a
    // closing node. Turned by the 90° start, node 4 would be {0, -1}.
    ASSERT_EQ(n, 4u + 6u);
    ExpectNear(path->GetNode(4), {-1, 0});
    ExpectNear(path->GetNode(5), {1, 0});
    EXPECT_TRUE(path->GetNodeType(6) & NodeClose);
    ExpectNear(path->GetNode(7), {0, 1});
    ExpectNear(path->GetNode(8), {0, -1});
}

TEST_F(CircleGenerator, AnglesAreStoredNormalised) {
    EXPECT_EQ(NormaliseAngle(-90), 270);
    EXPECT_EQ(NormaliseAngle(450), 90);
    EXPECT_EQ(NormaliseAngle(360), 0);
    // Adding 360 to so small a negative angle rounds to exactly 360, which must still come out as
    // 0.
    EXPECT_EQ(NormaliseAngle(-1e-20), 0);
    Arc(-90, 450);
    EXPECT_EQ(RememberedCircleSettings().start, 270);
    EXPECT_EQ(RememberedCircleSettings().end, 90);
    EXPECT_TRUE(IsGeneratorLengthTextValid("2,5 cm"));
    EXPECT_FALSE(IsGeneratorLengthTextValid("0,5"));
}

} // namespace
} // namespace velmar
