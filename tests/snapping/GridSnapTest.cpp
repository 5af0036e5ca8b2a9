// The grid: the step shown at a zoom, and the intersection a point snaps to.
#include "snapping/GridSnap.h"

#include "model/PathObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmar {
namespace {

constexpr double k = 0.8660254037844386;

TEST(GridSnap, StepDoublesUntilSixPixelsApart) {
    struct Case {
        double pixelsPerPoint, step;
    };
    for (const Case c : {Case{1.0, 10}, Case{0.6, 10}, Case{0.59, 20}, Case{0.15, 40}, Case{0.1, 80}})
        EXPECT_EQ(ShownGridStep(10, c.pixelsPerPoint), c.step) << c.pixelsPerPoint;
    EXPECT_EQ(ShownGridStep(0, 1), 0);
}

TEST(GridSnap, NearestIntersectionOnNearAndBetween) {
    struct Case {
        GridKind kind;
        double pixelsPerPoint; // the zoom decides the step shown, and so what is snapped to
        Point p, snapped;
    };
    const Case cases[] = {
        {GridKind::Square, 1, {4, 4}, {0, 0}},
        {GridKind::Square, 1, {6, -4}, {10, 0}},
        {GridKind::Square, 1, {20, -30}, {20, -30}},
        {GridKind::Square, 1, {-4.9, 15.1}, {-0, 20}},
        {GridKind::Square, 0.2, {16, 4}, {0, 0}}, // step 40 at this zoom
        {GridKind::Square, 0.2, {24, 4}, {40, 0}},
        {GridKind::Isometric, 1, {8, 5.5}, {10 * k, 5}},
        {GridKind::Isometric, 1, {0.1, 9.8}, {0, 10}},
        {GridKind::Isometric, 1, {-10 * k, 5}, {-10 * k, 5}},
        {GridKind::Isometric, 1, {10 * k, 14}, {10 * k, 15}},
        {GridKind::Isometric, 1, {-9, -4}, {-10 * k, -5}},
        {GridKind::Isometric, 0.2, {10 * k, 5}, {0, 0}}, // step 40 at this zoom
        {GridKind::Isometric, 0.2, {30 * k, 15}, {40 * k, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << " " << c.p.y << " at " << c.pixelsPerPoint);
        const Point q = NearestGridPoint(c.kind, ShownGridStep(10, c.pixelsPerPoint), c.p);
        EXPECT_NEAR(q.x, c.snapped.x, 1e-12);
        EXPECT_NEAR(q.y, c.snapped.y, 1e-12);
    }
}

TEST(GridSnap, IsometricLinesRunThroughTheIntersections) {
    PathObject lines;
    AppendGridLines(lines, GridKind::Isometric, 10, {-20, 20, 20, -20});
    ASSERT_GT(lines.CountNodes(), 0u);
    // Every line start lies on a line of one of the three families through the lattice.
    for (u32 i = 0; i < lines.CountNodes(); i += 2) {
        const Point a = lines.GetNode(i), b = lines.GetNode(i + 1);
        const double dx = b.x - a.x, dy = b.y - a.y;
        if (dx == 0) {
            EXPECT_NEAR(std::remainder(a.x, 10 * k), 0, 1e-9);
            continue;
        }
        const double slope = dy / dx;
        EXPECT_NEAR(std::fabs(slope), 0.5 / k, 1e-12);
        EXPECT_NEAR(std::remainder(a.y - slope * a.x, 10), 0, 1e-9);
    }
}

} // namespace
} // namespace velmar
