// The cylinder map of point lists and the normalisations of its angle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "transforms/CylinderWrap.h"
#include "transforms/IsoProject3D.h"

namespace velmar {
namespace {

constexpr double kPi = 3.141592653589793;

// A figure 100 wide centred on (cx, cy); the points are its offsets from the centre.
std::vector<Point> Wrap(std::vector<Point> offsets, double cx, double cy, double angle, bool foreshorten) {
    for (Point& p : offsets) {
        p.x += cx;
        p.y += cy;
    }
    CylinderWrapParams params;
    params.points = offsets.data();
    params.count = static_cast<std::uint32_t>(offsets.size());
    params.bounds = Rect{cx - 50, cy + 20, cx + 50, cy - 20};
    params.cx = cx;
    params.cy = cy;
    params.angle = angle;
    params.foreshorten = foreshorten;
    WrapPoints(params);
    return offsets;
}

TEST(CylinderWrap, CentreLineBeforeRounding) {
    // R = 100 / 2π; the point of the centre line at φ sits at (R cos φ, 0, −R sin φ).
    const double r = 50.0 / kPi;
    struct Case {
        double dx, x, y;
    };
    for (const Case c :
         {Case{0, 13.783156, -7.957709}, Case{50, -13.783156, 7.957709}, Case{-50, -13.783156, 7.957709},
          Case{-25, -13.783156, -7.957709}, Case{25, 13.783156, 7.957709}}) {
        const double phi = c.dx / 100.0 * kPi * 2.0;
        const Point seen = IsoProject3D(r * std::cos(phi), 0, -r * std::sin(phi), false);
        EXPECT_NEAR(seen.x, c.x, 1e-6) << c.dx;
        EXPECT_NEAR(seen.y, c.y, 1e-6) << c.dx;
    }
    const Point shortened = IsoProject3D(r, 0, 0, true);
    EXPECT_NEAR(shortened.x, 11.253954, 1e-6);
    EXPECT_NEAR(shortened.y, -6.497473, 1e-6);
}

TEST(CylinderWrap, PointsLandOnWholePoints) {
    const std::vector<Point> out =
        Wrap({{0, 0}, {50, 0}, {-25, 0}, {25, 0}, {0, 10}}, 200.5, 100.25, 0, false);
    EXPECT_EQ(out[0], (Point{214, 92}));  // (214.283…, 92.292…)
    EXPECT_EQ(out[1], (Point{187, 108})); // (186.716…, 108.207…), halves away from zero
    EXPECT_EQ(out[2], (Point{187, 92}));
    EXPECT_EQ(out[3], (Point{214, 108}));
    EXPECT_EQ(out[4], (Point{214, 102})); // dy = 10 runs up the axis: 92.292… + 9.99995…
}

TEST(CylinderWrap, MinusFortyFiveDegreesBringsTheCentreLineToTheFront) {
    // The front of the cylinder is its lowest point in the view.
    const std::vector<Point> out = Wrap({{0, 0}, {-20, 0}, {20, 0}}, 0, 0, -45.0 / 57.29577951308232, false);
    EXPECT_LT(out[0].y, out[1].y);
    EXPECT_LT(out[0].y, out[2].y);
    EXPECT_EQ(out[0].x, 0);
}

TEST(CylinderWrap, ABoxWithoutWidthLeavesThePointsUnchanged) {
    std::vector<Point> points{{5, 0}, {5, 10}};
    CylinderWrapParams params;
    params.points = points.data();
    params.count = 2;
    params.bounds = Rect{5, 10, 5, 0};
    params.cx = 5;
    params.cy = 5;
    WrapPoints(params);
    EXPECT_EQ(points[0], (Point{5, 0}));
    EXPECT_EQ(points[1], (Point{5, 10}));
}

TEST(CylinderWrap, AngleIsFoldedByHalfTurnsAndTheFieldIsClamped) {
    const double degree = kPi / 180.0;
    EXPECT_NEAR(FoldCylinderAngle(100 * degree), -80 * degree, 1e-12);
    EXPECT_NEAR(FoldCylinderAngle(-100 * degree), 80 * degree, 1e-12);
    EXPECT_NEAR(FoldCylinderAngle(90 * degree), 90 * degree, 1e-12);
    EXPECT_NEAR(FoldCylinderAngle(350 * degree), -10 * degree, 1e-12);
    EXPECT_EQ(ClampCylinderDegrees(400), 360);
    EXPECT_EQ(ClampCylinderDegrees(-361), -360);
    EXPECT_EQ(ClampCylinderDegrees(-45), -45);
}

} // namespace
} // namespace velmar
