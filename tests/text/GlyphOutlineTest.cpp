// Native outline records to path nodes: fixed-point conversions, the 0.68 rule, record types.
#include "text/GlyphOutline.h"

#include "model/PathObject.h"
#include "tests/text/FakeFontEngine.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

using platform::FixedPoint;
using testing::FixedAt;

TEST(GlyphOutline, FixedValuesConvertByIntegerPartOrOverTheDivisor65535) {
    const platform::Fixed nearlyTwo{0xFFFF, 1};
    const platform::Fixed minusHalf{0x8000, -1};
    EXPECT_EQ(FixedIntegerPart(nearlyTwo), 1.0);
    EXPECT_EQ(FixedIntegerPart(minusHalf), -1.0);
    EXPECT_EQ(FixedFullValue(nearlyTwo), 2.0);
    EXPECT_DOUBLE_EQ(FixedFullValue(minusHalf), -1.0 + 32768.0 / 65535.0);
}

TEST(GlyphOutline, QuadraticRecordWithOneControlPointGivesTheWorkedCubic) {
    PathObject path;
    path.MoveTo(0, 0);
    const FixedPoint points[] = {FixedAt(100, 200), FixedAt(200, 0)};
    QuadSplineToCubic(path, points, 2);
    ASSERT_EQ(path.CountNodes(), 4u);
    EXPECT_NEAR(path.GetNode(1).x, 68, 1e-12);
    EXPECT_NEAR(path.GetNode(1).y, 136, 1e-12);
    EXPECT_NEAR(path.GetNode(2).x, 132, 1e-12);
    EXPECT_NEAR(path.GetNode(2).y, 136, 1e-12);
    EXPECT_EQ(path.GetNode(3), (Point{200, 0}));
    for (u32 i = 1; i < 4; ++i) {
        EXPECT_EQ(path.GetNodeType(i), NodeBezier);
    }
}

TEST(GlyphOutline, LongerQuadraticRecordIsOneCubicShapedByItsOuterControlPoints) {
    // Three control points: k = 2.04; the middle control point plays no part.
    PathObject path;
    path.MoveTo(10, 0);
    const FixedPoint points[] = {FixedAt(20, 10), FixedAt(999, 999), FixedAt(40, 10), FixedAt(50, 0)};
    QuadSplineToCubic(path, points, 4);
    ASSERT_EQ(path.CountNodes(), 4u);
    EXPECT_NEAR(path.GetNode(1).x, 10 + 10 * 2.04, 1e-9);
    EXPECT_NEAR(path.GetNode(1).y, 10 * 2.04, 1e-9);
    EXPECT_NEAR(path.GetNode(2).x, 50 - 10 * 2.04, 1e-9);
    EXPECT_NEAR(path.GetNode(2).y, 10 * 2.04, 1e-9);

    // From an empty path the curve starts at the origin; quadratic points keep their fraction.
    PathObject fresh;
    const FixedPoint half[] = {{{0x8000, 100}, {0, 0}}, {{0, 200}, {0x8000, 0}}};
    QuadSplineToCubic(fresh, half, 2);
    ASSERT_EQ(fresh.CountNodes(), 3u);
    EXPECT_NEAR(fresh.GetNode(0).x, (100 + 32768.0 / 65535.0) * 0.68, 1e-9);
    EXPECT_NEAR(fresh.GetNode(2).y, 32768.0 / 65535.0, 1e-12);
}

TEST(GlyphOutline, LineAndCubicPointsDropTheirFractions) {
    platform::GlyphOutline glyph;
    const FixedPoint start{{0xFFFF, 5}, {0x1234, 7}};
    const FixedPoint line{{0x8000, 300}, {0xFFFF, -1}};
    glyph.contours.push_back(
        {start,
         {{platform::kGlyphLine, {line}},
          {platform::kGlyphCubicSpline,
           {FixedAt(300, 100), {{0xFFFF, 200}, {0, 200}}, FixedAt(5, 7), FixedAt(1, 1)}}}});
    PathObject path;
    AppendGlyphOutline(glyph, path);
    // Move, line, one whole cubic triple (the lone fourth point is no segment), closed on the
    // start: the last point is its exact copy, so no closing line is added.
    ASSERT_EQ(path.CountNodes(), 5u);
    EXPECT_EQ(path.GetNode(0), (Point{5, 7}));
    EXPECT_EQ(path.GetNodeType(0), NodeMoveTo);
    EXPECT_EQ(path.GetNode(1), (Point{300, -1}));
    EXPECT_EQ(path.GetNodeType(1), NodeLineTo);
    EXPECT_EQ(path.GetNode(3), (Point{200, 200}));
    EXPECT_EQ(path.GetNode(4), (Point{5, 7}));
    EXPECT_EQ(path.GetNodeType(4), NodeBezier | NodeClose);
}

TEST(GlyphOutline, EveryContourIsClosedAndAnUnknownRecordEndsTheGlyph) {
    platform::GlyphOutline glyph = testing::FakeFontEngine::Square(10, 12);
    // A second contour that stops short of its start: ClosePath adds the line back.
    glyph.contours.push_back({FixedAt(20, 0), {{platform::kGlyphLine, {FixedAt(20, 5), FixedAt(25, 5)}}}});
    // A contour broken by an unknown record, and one after it that is never read.
    glyph.contours.push_back(
        {FixedAt(40, 0),
         {{platform::kGlyphLine, {FixedAt(40, 5)}}, {7, {}}, {platform::kGlyphLine, {FixedAt(1, 1)}}}});
    glyph.contours.push_back({FixedAt(60, 0), {{platform::kGlyphLine, {FixedAt(60, 5)}}}});
    PathObject path;
    AppendGlyphOutline(glyph, path);
    EXPECT_EQ(path.CountSubpaths(), 3u);
    // Square: move + 4 lines (the last snapped onto the start); open triangle: move + 2 + closing
    // line; broken contour: move + 1 + closing line.
    ASSERT_EQ(path.CountNodes(), 5u + 4u + 3u);
    EXPECT_EQ(path.GetNodeType(4), NodeLineTo | NodeClose);
    EXPECT_EQ(path.GetNode(8), (Point{20, 0}));
    EXPECT_EQ(path.GetNodeType(8), NodeLineTo | NodeClose);
    EXPECT_EQ(path.GetNode(11), (Point{40, 0}));
    EXPECT_EQ(path.GetNodeType(11), NodeLineTo | NodeClose);
}

} // namespace
} // namespace velmar
