// "Hinzufügen": a node on the segment nearest to the point.
#include "nodes/InsertNodeAt.h"

#include "PathFixture.h"
#include "geometry/Bezier.h"
#include "model/Document.h"

#include <algorithm>
#include <cmath>

namespace velmar {
namespace {

using namespace test;

// The zoom of the path's document, 0 for a path outside one (as the node menu passes it).
double Zoom(PathObject& path) {
    const Document* document = path.GetDocument();
    return document ? document->View.ZoomFactor : 0;
}

TEST(InsertNodeAt, FootOnAStraightSegmentAtZoomOne) {
    Document document;
    document.View.ZoomFactor = 1;
    auto* path = new PathObject;
    FillPath(*path, {{0, 0, M}, {10, 0, L}});
    ASSERT_TRUE(document.AddObject(path));
    ASSERT_TRUE(InsertNodeAt(*path, 4, 0.3, Zoom(*path)));
    EXPECT_EQ(Kinds(*path), "M L L");
    ExpectPoints(*path, {{0, 0}, {4, 0}, {10, 0}});
}

TEST(InsertNodeAt, ToleranceFollowsTheZoom) {
    Document document;
    document.View.ZoomFactor = 4; // 5 pixels are 1.25 points
    auto* path = new PathObject;
    FillPath(*path, {{0, 0, M}, {10, 0, L}});
    ASSERT_TRUE(document.AddObject(path));
    EXPECT_FALSE(InsertNodeAt(*path, 4, 2, Zoom(*path)));
    EXPECT_EQ(path->CountNodes(), 2u);
    PathObject loose; // without a document the tolerance is 10
    FillPath(loose, {{0, 0, M}, {10, 0, L}});
    EXPECT_TRUE(InsertNodeAt(loose, 4, 9, 0));
}

TEST(InsertNodeAt, PointExactlyOnTheSegmentOrANode) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {10, 0, L}});
    ASSERT_TRUE(InsertNodeAt(path, 4, 0, Zoom(path)));
    ExpectPoints(path, {{0, 0}, {4, 0}, {10, 0}});
    ASSERT_TRUE(InsertNodeAt(path, 10, 0, Zoom(path))); // on the end node: the foot is the node itself
    EXPECT_EQ(path.CountNodes(), 4u);
}

TEST(InsertNodeAt, NearestSegmentWins) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {10, 0, L}, {10, 10, L}});
    ASSERT_TRUE(InsertNodeAt(path, 9, 2, Zoom(path))); // 2 from the first segment, 1 from the second
    ExpectPoints(path, {{0, 0}, {10, 0}, {10, 2}, {10, 10}});
    ASSERT_TRUE(InsertNodeAt(path, 5, 0.5, Zoom(path)));
    ExpectPoints(path, {{0, 0}, {5, 0}, {10, 0}, {10, 2}, {10, 10}});
}

TEST(InsertNodeAt, SplitsACurveKeepingItsShape) {
    const Point p0{0, 0}, p1{0, 10}, p2{10, 10}, p3{10, 0};
    PathObject path;
    FillPath(
        path,
        {{p0.x, p0.y, M}, {p1.x, p1.y, B | NodeHandles}, {p2.x, p2.y, B}, {p3.x, p3.y, B | S}, {20, 0, L}});
    const Point onCurve = BezierPoint(p0, p1, p2, p3, 0.3);
    ASSERT_TRUE(InsertNodeAt(path, onCurve.x + 0.01, onCurve.y, Zoom(path)));
    EXPECT_EQ(Kinds(path), "M Bh B B B B Bs L");
    const Point m = path.GetNode(3);
    EXPECT_LT(std::hypot(m.x - onCurve.x, m.y - onCurve.y), 0.5);
    const auto left = [&](double s) {
        return BezierPoint(path.GetNode(0), path.GetNode(1), path.GetNode(2), path.GetNode(3), s);
    };
    const auto right = [&](double s) {
        return BezierPoint(path.GetNode(3), path.GetNode(4), path.GetNode(5), path.GetNode(6), s);
    };
    // Each half still runs along the original curve.
    for (double s : {0.25, 0.5, 0.75}) {
        for (const Point q : {left(s), right(s)}) {
            double nearest = 1e9;
            for (int k = 0; k <= 1000; ++k) {
                const Point c = BezierPoint(p0, p1, p2, p3, k / 1000.0);
                nearest = std::min(nearest, std::hypot(c.x - q.x, c.y - q.y));
            }
            EXPECT_LT(nearest, 0.05);
        }
    }
}

TEST(InsertNodeAt, NoSegmentNearOrOnlyACurveEndBox) {
    PathObject path;
    FillPath(path, {{0, 0, M}, {0, 10, B}, {10, 10, B}, {10, 0, B}});
    EXPECT_FALSE(InsertNodeAt(path, 30, 30, Zoom(path)));
    // Beside the end node, off the curve: only the end box answers, and the end is no split point.
    EXPECT_FALSE(InsertNodeAt(path, 10.5, -0.5, Zoom(path)));
    EXPECT_EQ(path.CountNodes(), 4u);
    PathObject lone;
    FillPath(lone, {{0, 0, M}});
    EXPECT_FALSE(InsertNodeAt(lone, 0, 0, Zoom(lone)));
}

} // namespace
} // namespace velmar
