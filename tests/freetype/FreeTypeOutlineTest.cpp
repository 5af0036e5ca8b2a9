// Conversion of FreeType outlines into native contour records, on hand-made outlines.
#include "platform/freetype/FreeTypeOutline.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmar::platform {
namespace {

constexpr char kOn = FT_CURVE_TAG_ON;
constexpr char kConic = FT_CURVE_TAG_CONIC;
constexpr char kCubic = FT_CURVE_TAG_CUBIC;

// In each coordinate the fraction comes first and the integer part second.
FixedPoint At(int x, int y) {
    return {{0, static_cast<std::int16_t>(x)}, {0, static_cast<std::int16_t>(y)}};
}

// Builds an FT_Outline over whole-unit points (26.6 at one pixel per unit).
struct HandOutline {
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> ends;

    // FreeType counts in 64ths here, so 100 is stored as 6400.
    void Add(int x, int y, char tag) {
        points.push_back({x * 64, y * 64});
        tags.push_back(tag);
    }
    // FreeType wants the index of each contour's last point, not a count, so this must follow the
    // contour's points.
    void EndContour() { ends.push_back(static_cast<short>(points.size() - 1)); }
    // The FT_Outline only borrows the arrays of the three vectors, which therefore must not change
    // until the conversion is done.
    GlyphOutline Convert() {
        FT_Outline outline{};
        outline.n_points = static_cast<short>(points.size());
        outline.n_contours = static_cast<short>(ends.size());
        outline.points = points.data();
        outline.tags = tags.data();
        outline.contours = ends.data();
        GlyphOutline out;
        ConvertFreeTypeOutline(outline, out);
        return out;
    }
};

TEST(FreeTypeOutline, FixedConversionKeepsTheFloorAsIntegerPart) {
    EXPECT_EQ(FixedFrom26Dot6(64 * 5 + 32), (Fixed{0x8000, 5}));
    // Minus one half is stored as -1 plus 0x8000 / 65536, since the fraction is never negative.
    EXPECT_EQ(FixedFrom26Dot6(-32), (Fixed{0x8000, -1}));
    EXPECT_EQ(FixedFrom26Dot6(-64 * 3), (Fixed{0, -3}));
    // The smallest step, 1/64, becomes 65536 / 64 = 1024 = 0x0400.
    EXPECT_EQ(FixedFrom26Dot6(1), (Fixed{0x0400, 0}));
}

// The start is held apart from the records and then repeated as the last point, so four corners
// give four line points.
TEST(FreeTypeOutline, StraightContourBecomesOneLineRecordBackToTheStart) {
    HandOutline h;
    h.Add(0, 0, kOn);
    h.Add(0, 700, kOn);
    h.Add(500, 700, kOn);
    h.Add(500, 0, kOn);
    h.EndContour();
    const GlyphOutline g = h.Convert();
    ASSERT_EQ(g.contours.size(), 1u);
    EXPECT_EQ(g.contours[0].start, At(0, 0));
    ASSERT_EQ(g.contours[0].records.size(), 1u);
    EXPECT_EQ(g.contours[0].records[0].type, kGlyphLine);
    EXPECT_EQ(g.contours[0].records[0].points,
              (std::vector<FixedPoint>{At(0, 700), At(500, 700), At(500, 0), At(0, 0)}));
}

TEST(FreeTypeOutline, QuadraticRunsEndAtExplicitOnCurvePoints) {
    // on, off, off, on, off, (back to start): two spline records, implied midpoints left out.
    HandOutline h;
    h.Add(0, 0, kOn);
    h.Add(0, 100, kConic);
    h.Add(100, 200, kConic);
    h.Add(200, 200, kOn);
    h.Add(200, 0, kConic);
    h.EndContour();
    const GlyphOutline g = h.Convert();
    ASSERT_EQ(g.contours.size(), 1u);
    const auto& records = g.contours[0].records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].type, kGlyphQuadSpline);
    // Between the two control points lies an implied on-curve point at (50, 150), which does not
    // appear in the record.
    EXPECT_EQ(records[0].points, (std::vector<FixedPoint>{At(0, 100), At(100, 200), At(200, 200)}));
    EXPECT_EQ(records[1].type, kGlyphQuadSpline);
    // The second run has no on-curve point after its control point, so it ends at the contour's
    // start.
    EXPECT_EQ(records[1].points, (std::vector<FixedPoint>{At(200, 0), At(0, 0)}));
}

TEST(FreeTypeOutline, ContourStartsOnAnOnCurvePoint) {
    // First point off-curve, last on-curve: the last point is the start.
    HandOutline a;
    a.Add(50, 100, kConic);
    a.Add(100, 0, kOn);
    a.Add(0, 0, kOn);
    a.EndContour();
    const GlyphOutline ga = a.Convert();
    ASSERT_EQ(ga.contours.size(), 1u);
    EXPECT_EQ(ga.contours[0].start, At(0, 0));
    ASSERT_EQ(ga.contours[0].records.size(), 2u);
    // After the start the contour runs through the control point to (100, 0). The straight way
    // back is a separate record with the start as its only point.
    EXPECT_EQ(ga.contours[0].records[0].points, (std::vector<FixedPoint>{At(50, 100), At(100, 0)}));
    EXPECT_EQ(ga.contours[0].records[1].points, (std::vector<FixedPoint>{At(0, 0)}));

    // Only control points: the start is the implied midpoint of the last and the first.
    HandOutline b;
    b.Add(0, 0, kConic);
    b.Add(0, 101, kConic);
    b.Add(100, 101, kConic);
    b.Add(101, 0, kConic);
    b.EndContour();
    const GlyphOutline gb = b.Convert();
    ASSERT_EQ(gb.contours.size(), 1u);
    // Halfway between (101, 0) and (0, 0) is x = 50.5, which is integer part 50 and fraction
    // 0x8000. The odd width makes a lost half visible.
    const FixedPoint mid{{0x8000, 50}, {0, 0}};
    EXPECT_EQ(gb.contours[0].start, mid);
    ASSERT_EQ(gb.contours[0].records.size(), 1u);
    EXPECT_EQ(gb.contours[0].records[0].points,
              (std::vector<FixedPoint>{At(0, 0), At(0, 101), At(100, 101), At(101, 0), mid}));
}

// Each cubic segment adds two control points and an end point, so two segments in a row share one
// record of six points. The straight closing edge then needs a line record of its own.
TEST(FreeTypeOutline, CubicSegmentsJoinIntoOneRecordOfTriples) {
    HandOutline h;
    h.Add(0, 0, kOn);
    h.Add(0, 50, kCubic);
    h.Add(50, 100, kCubic);
    h.Add(100, 100, kOn);
    h.Add(150, 100, kCubic);
    h.Add(200, 50, kCubic);
    h.Add(200, 0, kOn);
    h.EndContour();
    // A second contour, and a one-point contour that has no shape.
    h.Add(10, 10, kOn);
    h.EndContour();
    h.Add(20, 20, kOn);
    h.Add(30, 20, kOn);
    h.EndContour();
    const GlyphOutline g = h.Convert();
    // Three contours were ended but only two come out: the single point at (10, 10) is dropped,
    // and the contour at (20, 20) moves up to index 1.
    ASSERT_EQ(g.contours.size(), 2u);
    const auto& records = g.contours[0].records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].type, kGlyphCubicSpline);
    EXPECT_EQ(records[0].points.size(), 6u);
    EXPECT_EQ(records[0].points[5], At(200, 0));
    EXPECT_EQ(records[1].type, kGlyphLine);
    EXPECT_EQ(records[1].points, (std::vector<FixedPoint>{At(0, 0)}));
    EXPECT_EQ(g.contours[1].start, At(20, 20));
}

} // namespace
} // namespace velmar::platform
