// Isometric projection of the selection: one object, several objects, hotspots, round trips.
#include "transforms/IsoProjection.h"

#include "model/Document.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Selection.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

constexpr double kSix = 0.5e-6;

// Nodes run from (cx - half, cy - half) along x first, so node 0 and node 2 are opposite corners.
// The new object is left selected by AddObject, which lets the tests project it at once.
PathObject* Square(Document& document, double cx, double cy, double half) {
    auto* path = new PathObject;
    path->MoveTo(cx - half, cy - half);
    path->LineTo(cx + half, cy - half);
    path->LineTo(cx + half, cy + half);
    path->LineTo(cx - half, cy + half);
    document.AddObject(path);
    return path;
}

void ExpectNode(const PathObject& path, u32 i, double x, double y) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(path.GetNode(i).x, x, kSix);
    EXPECT_NEAR(path.GetNode(i).y, y, kSix);
}

TEST(IsoProjectSelection, SquareOntoTheLeftFaceAboutItsCentre) {
    Document document;
    PathObject* square = Square(document, 0, 0, 5);
    IsoProjectSelection(document, ToLeft);
    ExpectNode(*square, 0, -4.330127, -2.5);
    ExpectNode(*square, 1, 4.330127, -7.5);
    ExpectNode(*square, 2, 4.330127, 2.5);
    ExpectNode(*square, 3, -4.330127, 7.5);
    EXPECT_EQ(document.Selection.Count(), 1u);
    EXPECT_EQ(document.Selection[0], square);
}

TEST(IsoProjectSelection, HorizontalLineTurnsAboutItsMidpoint) {
    Document document;
    auto* line = new PathObject;
    line->MoveTo(0, 0);
    line->LineTo(10, 0);
    document.AddObject(line);
    // The line has no height, yet its bounds still give the centre (5, 0), so the left end lands
    // at x = 5 - 5k = 0.669873.
    IsoProjectSelection(document, ToLeft);
    ExpectNode(*line, 0, 0.669873, 2.5);
    ExpectNode(*line, 1, 9.330127, -2.5);
}

TEST(IsoProjectSelection, SeveralObjectsBecomeOneGroupProjectedAboutTheCommonCentre) {
    Document document;
    PathObject* a = Square(document, -10, 0, 5);
    PathObject* b = Square(document, 10, 0, 5);
    // Adding b left only b selected, so a has to join it explicitly.
    AddToSelection(document, a, false);
    IsoProjectSelection(document, ToRight);
    ASSERT_EQ(document.Selection.Count(), 1u);
    EXPECT_EQ(document.Selection[0]->Kind(), ObjectKind::Group);
    EXPECT_EQ(a->GetParent(), document.Selection[0]);
    EXPECT_EQ(b->GetParent(), document.Selection[0]);
    // Centre (0, 0): x goes to (k, s) from there.
    ExpectNode(*a, 0, -15 * kIsoCos, -15 * kIsoSin - 5);
    // The common bounds run from -15 to 15 in x. Had each square turned about its own centre, node
    // 0 of a would be at (-14.330127, -7.5) instead of (-12.990381, -12.5).
    ExpectNode(*b, 1, 15 * kIsoCos, 15 * kIsoSin - 5);
}

TEST(IsoProjectSelection, BackFromTheFaceRestoresAPointSymmetricFigure) {
    for (int mode = ToLeft; mode <= ToTop2; ++mode) {
        SCOPED_TRACE(mode);
        Document document;
        PathObject* square = Square(document, 20, 30, 5);
        IsoProjectSelection(document, mode);
        // The second call takes its centre from the projected figure's bounds. Point symmetry
        // keeps that centre at (20, 30); a figure without it could have its centre shifted and
        // would not return to its place.
        IsoProjectSelection(document, mode + 4);
        ExpectNode(*square, 0, 15, 25);
        ExpectNode(*square, 2, 25, 35);
    }
}

TEST(IsoProjectSelection, HotspotStaysAxisParallel) {
    Document document;
    auto* hotspot = new Hotspot;
    hotspot->SetArea(0, 10, 10, 0);
    document.AddObject(hotspot);
    // The area is a plain Rect and cannot hold a slanted shape, so the shear terms are dropped.
    // The translation still comes from the full matrix: dx = 5 - (5k - 5k) = 5 and dy = 5 - (5s +
    // 5s) = 0. The area therefore does not keep its centre, and its top becomes 10s + 0 = 5.
    IsoProjectSelection(document, ToTop1);
    const Rect& area = hotspot->GetArea();
    // Only m11 = k, m22 = s and the translation of the matrix about (5, 5), dx 5 and dy 0, act.
    EXPECT_NEAR(area.left, 5, 1e-12);
    EXPECT_NEAR(area.right, 5 + 10 * kIsoCos, 1e-12);
    EXPECT_NEAR(area.top, 5, 1e-12);
    EXPECT_NEAR(area.bottom, 0, 1e-12);
}

TEST(IsoProjectSelection, NothingWithoutSelectionOrWithAModeOutOfRange) {
    Document document;
    PathObject* a = Square(document, 0, 0, 5);
    PathObject* b = Square(document, 20, 0, 5);
    AddToSelection(document, a, false);
    // 9 and 0 lie just outside the valid modes 1 to 8. With two objects selected, the mode must be
    // rejected before grouping, or the selection count would fall to 1.
    IsoProjectSelection(document, 9);
    IsoProjectSelection(document, 0);
    EXPECT_EQ(document.Selection.Count(), 2u); // not grouped
    EXPECT_EQ(a->GetNode(0), (Point{-5, -5}));
    // A null object clears the whole selection, so the valid mode that follows has nothing to act
    // on.
    Deselect(document, nullptr);
    IsoProjectSelection(document, ToLeft);
    EXPECT_EQ(b->GetNode(0), (Point{15, -5}));
}

} // namespace
} // namespace velmar
