// PathObject: defaults, building, closing, segments added by the path tool, splitting, style.
#include "model/PathObject.h"

#include "geometry/PointMath.h"
#include "geometry/SegmentHit.h"
#include "model/Hotspot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace velmar {
namespace {

// Checks how a path is built, edited, cut apart, styled and hit. A path keeps two parallel lists,
// points and type bytes, in which a curve takes three entries and flags such as close or selected
// share the byte with the kind. Most tests build a path and compare both lists in full, so a stray
// node or flag shows up as well. The last test compares HitTest with a plain walk over the
// segments.
std::vector<u8> TypesOf(const PathObject& path) {
    return std::vector<u8>(path.Types().begin(), path.Types().end());
}

std::vector<Point> PointsOf(const PathObject& path) {
    return std::vector<Point>(path.Points().begin(), path.Points().end());
}

// The first point becomes a move-to, so each call opens a new subpath behind whatever the path
// already holds.
void AddPolyline(PathObject& path, std::initializer_list<Point> points) {
    bool first = true;
    for (Point p : points) {
        if (first)
            path.MoveTo(p);
        else
            path.LineTo(p);
        first = false;
    }
}

TEST(PathObject, FreshPathHasTheDefaultStyleAndNoNodes) {
    PathObject path;
    EXPECT_EQ(path.Kind(), ObjectKind::Path);
    EXPECT_EQ(path.CountNodes(), 0u);
    EXPECT_EQ(path.GetStrokeColor(), 0u);
    EXPECT_EQ(path.HasStroke(), 1u);
    EXPECT_EQ(path.GetFillColor(), 0xAAAAAAu);
    EXPECT_EQ(path.HasFill(), 1u);
    EXPECT_EQ(path.GetPenWidth(), 0.25);
    EXPECT_EQ(path.GetDashCount(), 0u);
    Rect box{1, 2, 3, 4};
    // Without nodes the answer is 0 and the caller's box keeps its values.
    EXPECT_EQ(path.GetBounds(box, true), 0u);
    EXPECT_EQ(box, (Rect{1, 2, 3, 4}));
    Point last{5, 5};
    // Unlike GetBounds, a failing GetLastNode does overwrite its output, with (0, 0).
    EXPECT_FALSE(path.GetLastNode(last));
    EXPECT_EQ(last, (Point{0, 0}));
    // Reading past the end gives a zero point and type 0 instead of touching memory outside the
    // lists.
    EXPECT_EQ(path.GetNode(3), (Point{0, 0}));
    EXPECT_EQ(path.GetNodeType(3), 0);
}

TEST(PathObject, StartSubpathCollapsesConsecutiveStarts) {
    PathObject starts;
    // A second StartSubpath replaces a start that has no segments yet, whereas MoveTo further down
    // adds another entry.
    starts.StartSubpath(1, 1);
    starts.StartSubpath(2, 2);
    EXPECT_EQ(PointsOf(starts), (std::vector<Point>{{2, 2}}));
    EXPECT_EQ(TypesOf(starts), (std::vector<u8>{NodeMoveTo}));

    PathObject moves;
    moves.MoveTo(1, 1);
    moves.MoveTo(2, 2);
    EXPECT_EQ(moves.CountNodes(), 2u);
    EXPECT_EQ(moves.CountSubpaths(), 2u);
}

TEST(PathObject, ClosePathSnapsANearEndOrAddsAClosingLine) {
    PathObject near;
    // The end is 0.2 away from the start. Closing moves it exactly onto the start and flags it, so
    // the node count stays at 3.
    AddPolyline(near, {{0, 0}, {10, 0}, {0.2, 0}});
    near.ClosePath();
    EXPECT_EQ(PointsOf(near), (std::vector<Point>{{0, 0}, {10, 0}, {0, 0}}));
    EXPECT_EQ(TypesOf(near), (std::vector<u8>{NodeMoveTo, NodeLineTo, NodeLineTo | NodeClose}));

    PathObject far;
    // At a distance of 0.3 the end stays where it is, and a separate closing line back to the
    // start is added.
    AddPolyline(far, {{0, 0}, {10, 0}, {0.3, 0}});
    far.ClosePath();
    EXPECT_EQ(PointsOf(far), (std::vector<Point>{{0, 0}, {10, 0}, {0.3, 0}, {0, 0}}));
    EXPECT_EQ(TypesOf(far), (std::vector<u8>{NodeMoveTo, NodeLineTo, NodeLineTo, NodeLineTo | NodeClose}));
}

TEST(PathObject, ClosePathOnLoneStarts) {
    PathObject single;
    // A lone start that is the whole path has nothing to close and gets no flag.
    single.MoveTo(1, 1);
    single.ClosePath();
    EXPECT_EQ(TypesOf(single), (std::vector<u8>{NodeMoveTo}));

    PathObject trailing;
    AddPolyline(trailing, {{0, 0}, {5, 0}});
    // A lone start behind another subpath is treated differently: it gets a closing line of zero
    // length onto itself.
    trailing.MoveTo(7, 7);
    trailing.ClosePath();
    EXPECT_EQ(PointsOf(trailing), (std::vector<Point>{{0, 0}, {5, 0}, {7, 7}, {7, 7}}));
    EXPECT_EQ(TypesOf(trailing),
              (std::vector<u8>{NodeMoveTo, NodeLineTo, NodeMoveTo, NodeLineTo | NodeClose}));
}

TEST(PathObject, ClosePathClosesOnlyTheLastSubpath) {
    PathObject path;
    AddPolyline(path, {{0, 0}, {5, 0}});
    AddPolyline(path, {{20, 0}, {30, 0}, {20.1, 0}});
    // The last subpath starts at index 2, so its end at (20.1, 0) snaps to (20, 0). Node 1, the
    // end of the first subpath, stays open.
    path.ClosePath();
    EXPECT_EQ(path.GetNode(4), (Point{20, 0}));
    EXPECT_EQ(path.GetNodeType(4), NodeLineTo | NodeClose);
    EXPECT_EQ(path.GetNodeType(1), NodeLineTo);
}

// Eight pattern bytes, read as four pairs, and the number of bytes in use.
struct DashCase {
    u8 d[8];
    u32 count;
};

TEST(PathObject, DashCountFollowsTheFirstZeroPair) {
    // The count stops at the first pair that contains a zero in either place. {3, 2, 0, 5, ...}
    // gives 2, although the 5 and the later pairs are not zero.
    const DashCase cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0}, {{3, 0, 1, 1, 1, 1, 1, 1}, 0}, {{3, 2, 0, 5, 1, 1, 1, 1}, 2},
        {{3, 2, 1, 1, 0, 1, 1, 1}, 4}, {{3, 2, 1, 1, 1, 1, 1, 0}, 6}, {{3, 2, 1, 1, 1, 1, 1, 1}, 8},
    };
    for (const DashCase& c : cases) {
        PathObject path;
        path.SetDashDot(c.d[0], c.d[1], c.d[2], c.d[3], c.d[4], c.d[5], c.d[6], c.d[7]);
        EXPECT_EQ(path.GetDashCount(), c.count) << int(c.d[0]) << int(c.d[1]) << int(c.d[2]);
        u8 out[8] = {};
        EXPECT_EQ(path.GetDashDot(&out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7]),
                  c.count);
        // All eight bytes come back as they were set, including those behind the zero pair that
        // the count leaves out.
        EXPECT_TRUE(std::equal(out, out + 8, c.d));
    }
}

TEST(PathObject, StyleAccessorsKeepColourAndSwitchApart) {
    PathObject path;
    path.SetStroke(false);
    // Colour and switch share one word: the colour fills the low 24 bits and the switch is bit 24.
    // If the high byte got through, setting a colour would turn the stroke back on.
    path.SetStrokeColor(0xFF123456); // the high byte is not a colour
    EXPECT_EQ(path.GetStrokeColor(), 0x123456u);
    EXPECT_EQ(path.HasStroke(), 0u);
    EXPECT_EQ(path.GetStrokeWord(), 0x00123456u);
    path.SetStroke(true);
    EXPECT_EQ(path.GetStrokeWord(), 0x01123456u);

    path.SetFillColor(0x0000FF);
    path.SetFill(false);
    EXPECT_EQ(path.GetFillWord(), 0x000000FFu);

    // The lowest byte of the pattern is the first value, so d0 reads 1 and d7 reads 8.
    path.SetDashPattern(0x0807060504030201ull);
    u8 d0 = 0;
    u8 d7 = 0;
    // Null is allowed for values the caller does not need.
    path.GetDashDot(&d0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &d7);
    EXPECT_EQ(d0, 1);
    EXPECT_EQ(d7, 8);
}

TEST(PathObject, AddLineSegmentStartsAPathOrAttachesAtTheNearestEnd) {
    PathObject path;
    u32 i1 = 99;
    u32 i2 = 99;
    // The starting value 99 makes sure that both indices are really written.
    path.AddLineSegment({0, 0}, {10, 0}, i1, i2);
    EXPECT_EQ(PointsOf(path), (std::vector<Point>{{0, 0}, {10, 0}}));
    EXPECT_EQ((std::pair{i1, i2}), (std::pair{0u, 1u}));

    // A near the start: the path grows at its front, B becomes the new start.
    path.AddLineSegment({0.5, 0}, {-20, 5}, i1, i2);
    // The new segment joins at the existing node (0, 0), not at the given (0.5, 0). The old start
    // becomes a line-to node, since a path has to begin with its move-to.
    EXPECT_EQ(PointsOf(path), (std::vector<Point>{{-20, 5}, {0, 0}, {10, 0}}));
    EXPECT_EQ(TypesOf(path), (std::vector<u8>{NodeMoveTo, NodeLineTo, NodeLineTo}));
    EXPECT_EQ((std::pair{i1, i2}), (std::pair{1u, 0u}));

    // B near the last node: the new point is A, appended as a line-to node.
    path.AddLineSegment({30, 30}, {10, 0.5}, i1, i2);
    EXPECT_EQ(PointsOf(path), (std::vector<Point>{{-20, 5}, {0, 0}, {10, 0}, {30, 30}}));
    EXPECT_EQ(TypesOf(path), (std::vector<u8>{NodeMoveTo, NodeLineTo, NodeLineTo, NodeLineTo}));
    // i1 is the node the segment was attached to and i2 the new one, whichever of A and B was near
    // the path. Here B met node 2, and A became node 3.
    EXPECT_EQ((std::pair{i1, i2}), (std::pair{2u, 3u}));
}

TEST(PathObject, AddLineSegmentAtAClosedStartAppendsAfterIt) {
    PathObject path;
    // The close flag on the start keeps the path from growing at its front, so the new point goes
    // behind the node.
    path.AddNode(0, 0, NodeMoveTo | NodeClose);
    u32 i1 = 0;
    u32 i2 = 0;
    path.AddLineSegment({0, 0}, {4, 4}, i1, i2);
    EXPECT_EQ(PointsOf(path), (std::vector<Point>{{0, 0}, {4, 4}}));
    EXPECT_EQ((std::pair{i1, i2}), (std::pair{0u, 1u}));
}

TEST(PathObject, SplitOffOfASingleSubpathChangesNothing) {
    PathObject path;
    AddPolyline(path, {{0, 0}, {1, 0}});
    EXPECT_EQ(path.SplitOff(), nullptr);
    EXPECT_EQ(path.CountNodes(), 2u);
}

TEST(PathObject, SplitOffCutsTheSecondSubpathWithTheStyle) {
    PathObject path;
    path.SetName("Teile");
    path.SetStrokeColor(0x112233);
    path.SetFill(false);
    path.SetPenWidth(2);
    path.SetDashPattern(0x0303);
    AddPolyline(path, {{0, 0}, {1, 0}});
    // This subpath carries selection, handle and close marks to show what becomes of them in the
    // piece.
    path.AddNode(10, 0, NodeMoveTo | NodeSelected);
    path.AddNode(11, 1, NodeBezier | NodeHandles);
    path.AddNode(12, 1, NodeBezier);
    path.AddNode(13, 0, NodeBezier | NodeSelected);
    path.AddNode(10, 0, NodeLineTo | NodeClose);
    AddPolyline(path, {{20, 0}, {21, 0}});

    // The piece is a new object that the caller has to delete.
    GraphicObject* piece = path.SplitOff();
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(piece->Kind(), ObjectKind::Path);
    auto* second = static_cast<PathObject*>(piece);
    EXPECT_EQ(PointsOf(*second), (std::vector<Point>{{10, 0}, {11, 1}, {12, 1}, {13, 0}, {10, 0}}));
    // Only the bare kinds arrive in the piece. The closing node keeps its position on the start
    // but loses its close flag.
    EXPECT_EQ(TypesOf(*second),
              (std::vector<u8>{NodeMoveTo, NodeBezier, NodeBezier, NodeBezier, NodeLineTo}));
    EXPECT_EQ(second->GetStrokeColor(), 0x112233u);
    EXPECT_EQ(second->HasFill(), 0u);
    EXPECT_EQ(second->GetPenWidth(), 2.0);
    EXPECT_EQ(second->GetDashPattern(), 0x0303u);
    // The style goes along, the name does not.
    EXPECT_TRUE(second->GetName().IsEmpty());
    // The first and third subpaths stay behind as two subpaths of the original. A single call cuts
    // out just the second.
    EXPECT_EQ(PointsOf(path), (std::vector<Point>{{0, 0}, {1, 0}, {20, 0}, {21, 0}}));
    delete piece;
}

// Cutting every piece in one pass gives what repeated SplitOff gives, piece by piece.
TEST(PathObject, SplitOffAllGivesWhatRepeatedSplitOffGives) {
    // Four subpaths that alternate between line and curve, with a selected start at k = 2 and a
    // closed end at k = 3, so every piece differs in some way.
    auto build = [](PathObject& path) {
        path.SetStrokeColor(0x445566);
        path.SetPenWidth(1.5);
        for (int k = 0; k < 4; ++k) {
            path.AddNode(k * 10, 0, NodeMoveTo | (k == 2 ? NodeSelected : 0));
            if (k % 2)
                path.CurveTo({k * 10.0 + 1, 1}, {k * 10.0 + 2, 1}, {k * 10.0 + 3, 0});
            else
                path.LineTo(k * 10 + 1, 0);
            if (k == 3)
                path.ClosePath();
        }
    };
    // Both ways of cutting change their source, so each needs its own copy of the same path.
    PathObject one;
    PathObject all;
    build(one);
    build(all);
    std::vector<PathObject*> pieces = all.SplitOffAll();
    // The first subpath stays in the source, so four subpaths give three pieces.
    ASSERT_EQ(pieces.size(), 3u);
    for (PathObject* piece : pieces) {
        // Called once per piece, this also checks the order: the pieces must come out as repeated
        // cuts would deliver them.
        GraphicObject* expected = one.SplitOff();
        ASSERT_NE(expected, nullptr);
        auto* path = static_cast<PathObject*>(expected);
        EXPECT_EQ(PointsOf(*piece), PointsOf(*path));
        EXPECT_EQ(TypesOf(*piece), TypesOf(*path));
        EXPECT_EQ(piece->GetStrokeColor(), 0x445566u);
        EXPECT_EQ(piece->GetPenWidth(), 1.5);
        delete expected;
        delete piece;
    }
    EXPECT_EQ(one.SplitOff(), nullptr);
    EXPECT_EQ(PointsOf(all), PointsOf(one));
    EXPECT_EQ(TypesOf(all), TypesOf(one));
    EXPECT_TRUE(PathObject().SplitOffAll().empty());
}

TEST(PathObject, DescribeCountsEveryEntry) {
    PathObject path;
    path.MoveTo(0, 0);
    path.CurveTo({1, 1}, {2, 1}, {3, 0});
    String text;
    // One start plus the three entries of the curve make 4, so control points count as nodes here.
    EXPECT_STREQ(path.Describe(text), "Pfad mit 4 Knoten");
}

TEST(PathObject, BoundsCoverControlPointsAndOptionallyThePen) {
    PathObject path;
    path.SetPenWidth(2);
    path.MoveTo(0, 0);
    path.CurveTo({1, 5}, {2, -3}, {4, 0});
    Rect box;
    EXPECT_EQ(path.GetBounds(box, false), 4u);
    // The box takes in the control points at y = 5 and y = -3, although the curve itself does not
    // reach that far.
    EXPECT_EQ(box, (Rect{0, 5, 4, -3}));
    EXPECT_EQ(path.GetBounds(box, true), 4u);
    // A pen of width 2 adds half its width, 1, on every side.
    EXPECT_EQ(box, (Rect{-1, 6, 5, -4}));
}

TEST(PathObject, TransformMapsEveryPointAndKeepsTypes) {
    PathObject path;
    AddPolyline(path, {{1, 2}, {3, 4}});
    path.ClosePath();
    const std::vector<u8> types = TypesOf(path);
    path.Transform(Matrix{2, 0, 0, 3, 10, 20});
    // (1, 2) becomes 2 * 1 + 10 = 12 and 3 * 2 + 20 = 26. The closing node undergoes the same
    // mapping and so still lies exactly on the start.
    EXPECT_EQ(PointsOf(path), (std::vector<Point>{{12, 26}, {16, 32}, {12, 26}}));
    EXPECT_EQ(TypesOf(path), types);
}

TEST(PathObject, AppendTakesOverPathsOnly) {
    PathObject path;
    AddPolyline(path, {{0, 0}, {1, 0}});
    PathObject other;
    AddPolyline(other, {{5, 5}, {6, 6}});
    other.SetNodeType(1, NodeLineTo | NodeSelected);
    // Points are added with their type bytes, selection mark included. The other path keeps its
    // nodes and is used again below.
    EXPECT_EQ(path.Append(&other), 1u);
    EXPECT_EQ(TypesOf(path),
              (std::vector<u8>{NodeMoveTo, NodeLineTo, NodeMoveTo, NodeLineTo | NodeSelected}));
    Hotspot hotspot;
    EXPECT_EQ(path.Append(&hotspot), 0u);
    EXPECT_EQ(path.Append(nullptr), 0u);
    EXPECT_EQ(path.CountNodes(), 4u);

    PathObject copy;
    copy.AppendNodesOffset(other, 1, -1);
    EXPECT_EQ(PointsOf(copy), (std::vector<Point>{{6, 4}, {7, 5}}));
}

TEST(PathObject, HitTestFindsSegmentsCurvesAndLoneStarts) {
    PathObject lone;
    lone.MoveTo(10, 10);
    // The point is off by 1 in both x and y, about 1.41 in a straight line, and still hits: around
    // a lone start the tolerance applies to each axis, not as a radius.
    EXPECT_EQ(lone.HitTest(11, 9, 1.0), &lone);
    EXPECT_EQ(lone.HitTest(11.5, 10, 1.0), nullptr);

    PathObject line;
    AddPolyline(line, {{0, 0}, {10, 0}});
    EXPECT_EQ(line.HitTest(5, 0.5, 1.0), &line);
    EXPECT_EQ(line.HitTest(5, 2, 1.0), nullptr);

    PathObject curve;
    curve.MoveTo(0, 0);
    curve.CurveTo({0, 10}, {10, 10}, {10, 0});
    // At its middle the curve reaches y = (3 * 10 + 3 * 10) / 8 = 7.5 at x = 5.
    EXPECT_EQ(curve.HitTest(5, 7.5, 0.5), &curve); // the top of the arch
    EXPECT_EQ(curve.HitTest(5, 3, 0.5), nullptr);  // inside: fills are not hit
}

// The walk over every segment, without the box that rejects far points first.
bool HitsSomeSegment(PathObject& path, Point target, double tolerance) {
    const Point* p = path.Points().Data();
    const u32 n = path.CountNodes();
    for (u32 i = 0; i < n; ++i) {
        // The flags have to be stripped first, or a closing or selected node would not be
        // recognised by its kind.
        const u8 kind = NodeKind(path.Types()[i]);
        if (kind == NodeLineTo && i > 0 && HitSegment(p[i - 1], p[i], target, tolerance) != HitNone)
            return true;
        if (kind == NodeBezier && i > 0 && i + 2 < n &&
            HitBezier(p[i - 1], p[i], p[i + 1], p[i + 2], target, tolerance, 0.0) != HitNone)
            return true;
        // Skips the other two entries of the curve, which would otherwise be taken for starts of
        // further curves.
        if (kind == NodeBezier)
            i += 2;
        // Every move-to counts as a hit target, not just a lone one, and the curve's skip above
        // does not matter since kind was read before it.
        if (kind == NodeMoveTo && NearPoint(p[i], target, tolerance))
            return true;
    }
    return false;
}

TEST(PathObject, HitTestAgreesWithTheWalkOverEverySegmentAroundThePath) {
    PathObject path;
    path.MoveTo(0, 0);
    path.LineTo(8, 0);
    path.CurveTo({12, 0}, {12, 8}, {8, 8});
    path.ClosePath();
    // It lies outside the extent of the closed part, so a rejecting box that ignored lone starts
    // would fail here.
    path.MoveTo(-4, 10); // a lone start point beyond the rest
    for (const double tolerance : {0.5, 2.0}) {
        int hits = 0;
        // The grid reaches past the path by more than the larger tolerance on the left, right and
        // at the top, so points near and beyond the box edge are compared. The step 0.25 is exact
        // in binary, so the loops reach their end values.
        for (double x = -8; x <= 16; x += 0.25)
            for (double y = -4; y <= 14; y += 0.25) {
                const bool hit = path.HitTest(x, y, tolerance) != nullptr;
                ASSERT_EQ(hit, HitsSomeSegment(path, {x, y}, tolerance))
                    << x << ", " << y << " tol " << tolerance;
                hits += hit;
            }
        // Two functions that never hit anything would agree as well, so at least one hit is
        // required for each tolerance.
        EXPECT_GT(hits, 0);
    }
}

} // namespace
} // namespace velmar
