// Regular polygons: corner order, the three figures and the dialog's limits.
#include <gtest/gtest.h>

#include <cmath>

#include "GeneratorTestSupport.h"
#include "generators/PolygonGenerator.h"

namespace velmar {
namespace {

using testing::AddedPath;
using testing::ExpectNear;
using testing::Kinds;

// The default radius of 10 mm in points; the tests that leave settings.radius alone measure
// against it.
constexpr double kRadius = 10 * 2.834653369727658;

class PolygonGenerator : public ::testing::Test {
protected:
    // Generating stores its settings beyond the life of the fixture, so each test begins by
    // clearing them.
    void SetUp() override { RememberedPolygonSettings().Reset(); }
    Document document;
};

TEST_F(PolygonGenerator, DefaultsGiveSixNodesClosedBackToTheFirstCorner) {
    // Untouched settings mean five corners and the frame alone: a move, four lines and a closing
    // line that repeats the first corner.
    ASSERT_TRUE(GeneratePolygon(document, PolygonSettings()));
    PathObject* path = AddedPath(document);
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->CountNodes(), 6u);
    EXPECT_EQ(Kinds(*path),
              (std::vector<u8>{NodeMoveTo, NodeLineTo, NodeLineTo, NodeLineTo, NodeLineTo, NodeLineTo}));
    // One fifth of a turn in radians. Sine gives x and cosine gives y because the angle is
    // measured clockwise from the top, not counterclockwise from the right.
    const double a = 72 / 57.29577951308232;
    ExpectNear(path->GetNode(0), {kRadius * std::sin(a), kRadius * std::cos(a)}, 1e-6); // 72° clockwise
    // Corner i lies (i + 1) * 72° from the start point, so the last of the five, at 360°, falls on
    // the start point itself.
    ExpectNear(path->GetNode(4), {0, kRadius}, 1e-6);                                   // c4, the top point
    EXPECT_NEAR(path->GetNode(4).y, 28.3465, 1e-4);
    EXPECT_EQ(path->GetNode(5), path->GetNode(0));
    EXPECT_TRUE(path->GetNodeType(5) & NodeClose);
    EXPECT_TRUE(path->HasFill());
}

TEST_F(PolygonGenerator, FourCornersRunClockwiseFromTheRight) {
    PolygonSettings settings;
    settings.corners = 4;
    ASSERT_TRUE(GeneratePolygon(document, settings));
    PathObject* path = AddedPath(document);
    ASSERT_NE(path, nullptr);
    // With four corners the step is 90°, and the first corner is already one step past the top.
    ExpectNear(path->GetNode(0), {kRadius, 0}, 1e-6);
    ExpectNear(path->GetNode(1), {0, -kRadius}, 1e-6);
    ExpectNear(path->GetNode(2), {-kRadius, 0}, 1e-6);
    ExpectNear(path->GetNode(3), {0, kRadius}, 1e-6);
}

TEST_F(PolygonGenerator, StartPositionTurnsTheFirstCornerByQuarters) {
    PolygonSettings settings;
    settings.corners = 4;
    settings.start = PolygonStartLeft; // the start point is the left one; the first corner follows clockwise
    ASSERT_TRUE(GeneratePolygon(document, settings));
    // One step of 90° clockwise from the left is the top, where the default start would have put
    // the first corner on the right.
    ExpectNear(AddedPath(document)->GetNode(0), {0, kRadius}, 1e-6);
    EXPECT_EQ(RememberedPolygonSettings().start, PolygonStartLeft);
}

TEST_F(PolygonGenerator, FiguresComeInTheOrderSlicesSpokesFrame) {
    PolygonSettings settings;
    settings.corners = 3;
    settings.pieSlices = true;
    // The frame is on by default and stays on, so all three figures are drawn.
    settings.spokes = true;
    ASSERT_TRUE(GeneratePolygon(document, settings));
    PathObject* path = AddedPath(document);
    ASSERT_NE(path, nullptr);
    // Three closed triangles from the origin (the closing line adds a node), three spokes, the frame.
    EXPECT_EQ(path->CountSubpaths(), 3u + 3u + 1u);
    // 12 nodes of slices, 6 of spokes and 4 of the frame make 22. The slices therefore hold nodes
    // 0 to 11, the spokes 12 to 17 and the frame 18 to 21, which the indices below depend on.
    EXPECT_EQ(path->CountNodes(), 3u * 4u + 3u * 2u + 4u);
    ExpectNear(path->GetNode(0), {0, 0});
    EXPECT_TRUE(path->GetNodeType(3) & NodeClose);
    ExpectNear(path->GetNode(12), {0, 0});
    EXPECT_FALSE(path->GetNodeType(13) & NodeClose);
    EXPECT_EQ(NodeKind(path->GetNodeType(18)), NodeMoveTo);
}

TEST_F(PolygonGenerator, SpokesOnlyAreOpenTwoNodeRuns) {
    PolygonSettings settings;
    settings.frame = false;
    settings.spokes = true;
    ASSERT_TRUE(GeneratePolygon(document, settings));
    PathObject* path = AddedPath(document);
    ASSERT_NE(path, nullptr);
    // Five default corners, each with a move to the centre and a line outwards.
    EXPECT_EQ(path->CountNodes(), 10u);
    for (u32 i = 0; i < path->CountNodes(); ++i)
        EXPECT_FALSE(path->GetNodeType(i) & NodeClose);
}

TEST_F(PolygonGenerator, NoFigureAddsNothing) {
    PolygonSettings settings;
    // The frame is the only figure on by default; without it there is nothing to draw, and the
    // document must stay empty rather than gain an empty path.
    settings.frame = false;
    EXPECT_FALSE(GeneratePolygon(document, settings));
    EXPECT_EQ(document.CountObjects(), 0u);
}

TEST_F(PolygonGenerator, DialogLimits) {
    // Corner counts from 3 to 99 are accepted, both ends included.
    EXPECT_FALSE(IsPolygonCornerTextValid("2"));
    EXPECT_FALSE(IsPolygonCornerTextValid("100"));
    EXPECT_TRUE(IsPolygonCornerTextValid("3"));
    EXPECT_TRUE(IsPolygonCornerTextValid("99"));
    PolygonSettings settings;
    // The corner count is still the valid default here, so the radius alone causes the refusal, in
    // the check and in the generator.
    settings.radius = 0.5;
    EXPECT_FALSE(ArePolygonSettingsValid(settings));
    EXPECT_FALSE(GeneratePolygon(document, settings));
    settings.radius = 1000;
    settings.corners = 3;
    EXPECT_TRUE(ArePolygonSettingsValid(settings));

    PolygonSettings remembered;
    remembered.corners = 200;
    remembered.radius = 0.2;
    // Normalising pulls values to the nearest limit where the validity check refuses them: 200
    // corners become 99 and a radius of 0.2 becomes 1.
    const PolygonSettings shown = NormalisePolygonSettings(remembered);
    EXPECT_EQ(shown.corners, 99);
    EXPECT_EQ(shown.radius, 1);
}

} // namespace
} // namespace velmar
