// Figures in a face plane: node for node the flat figure projected by "Isometrie", "zurück"
// gives the flat figure back, squares in the plane, and the axis constraint of each plane.
#include "transforms/PlaneFigures.h"

#include "generators/FlatShapes.h"
#include "model/Document.h"
#include "model/PathObject.h"
#include "transforms/FacePlane.h"
#include "transforms/IsoProjection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmar {
namespace {

// Compares figures drawn in a face plane with the same flat figures sent through the isometric
// projection. FlatThenProjected builds the reference: it draws a flat shape, adds it to the
// document and projects the selection, which at that point is the new path. The remaining tests
// work on points, offsets and plane names, and three of them start from a known flat value that is
// projected first and then has to be recovered or squared.
constexpr FacePlane kPlanes[] = {FacePlane::Left, FacePlane::Right, FacePlane::Top};

// The flat figure drawn with the flat tool's builder, then projected with the menu command.
PathObject* FlatThenProjected(Document& document, FacePlane plane, PlaneFigure figure, const FlatCorners& c) {
    auto* path = new PathObject;
    if (figure == PlaneFigure::Ellipse)
        BuildEllipse(*path, c.x1, c.y1, c.x2, c.y2);
    else
        BuildRectangle(*path, c.x1, c.y1, c.x2, c.y2);
    document.AddObject(path);
    IsoProjectSelection(document, FacePlaneMode(plane));
    return path;
}

TEST(PlaneFigures, EqualFlatThenProjectNodeForNodeAndComeBackFlat) {
    const FlatCorners corners{12.3, -4.75, 61.1, 33.3};
    for (FacePlane plane : kPlanes)
        for (PlaneFigure figure : {PlaneFigure::Rectangle, PlaneFigure::Ellipse}) {
            SCOPED_TRACE(FacePlaneName(plane));
            Document document;
            // The reference comes first, so that the figure made afterwards is the selected one;
            // the projection back below then moves made and leaves expected alone.
            PathObject* expected = FlatThenProjected(document, plane, figure, corners);
            ASSERT_TRUE(AddPlaneFigure(document, plane, figure, corners));
            auto* made = static_cast<PathObject*>(document.Selection[0]);
            ASSERT_EQ(made->CountNodes(), expected->CountNodes());
            for (u32 i = 0; i < made->CountNodes(); ++i) {
                EXPECT_EQ(made->GetNode(i), expected->GetNode(i)) << i;
                EXPECT_EQ(made->GetNodeType(i), expected->GetNodeType(i)) << i;
            }
            PathObject flat;
            if (figure == PlaneFigure::Ellipse)
                BuildEllipse(flat, corners.x1, corners.y1, corners.x2, corners.y2);
            else
                BuildRectangle(flat, corners.x1, corners.y1, corners.x2, corners.y2);
            // The mode four above a plane's forward mode undoes it. The result is compared within
            // 1e-9 because the coordinates have gone through two rounded matrix steps.
            IsoProjectSelection(document, FacePlaneMode(plane) + 4);
            for (u32 i = 0; i < made->CountNodes(); ++i) {
                EXPECT_NEAR(made->GetNode(i).x, flat.GetNode(i).x, 1e-9) << i;
                EXPECT_NEAR(made->GetNode(i).y, flat.GetNode(i).y, 1e-9) << i;
            }
        }
}

TEST(PlaneFigures, ScreenPointsMapBackAboutTheirMidpoint) {
    // The corners of a flat 10 × 20 rectangle projected about its centre come back.
    for (FacePlane plane : kPlanes) {
        SCOPED_TRACE(FacePlaneName(plane));
        const Matrix forward = MakeIsoMatrix(FacePlaneMode(plane), 5, 10);
        double ax = 0, ay = 0, bx = 10, by = 20;
        forward.Apply(ax, ay);
        forward.Apply(bx, by);
        // The two screen corners are handed over without the centre. That suffices because the map
        // is affine and fixes (5, 10): the midpoint of (0, 0) and (10, 20) is still the midpoint
        // of their images, so the inverse can be taken about it.
        const FlatCorners c = FlatCornersBetween(plane, {ax, ay}, {bx, by});
        EXPECT_NEAR(c.x1, 0, 1e-12);
        EXPECT_NEAR(c.y1, 0, 1e-12);
        EXPECT_NEAR(c.x2, 10, 1e-12);
        EXPECT_NEAR(c.y2, 20, 1e-12);
    }
    // Flat keeps the points bit for bit, sorted.
    const FlatCorners flat = FlatCornersBetween(FacePlane::Flat, {0.3, 7}, {-0.1, 2});
    EXPECT_EQ(flat.x1, -0.1);
    EXPECT_EQ(flat.y1, 2);
    EXPECT_EQ(flat.x2, 0.3);
    EXPECT_EQ(flat.y2, 7);
}

TEST(PlaneFigures, SquareInThePlaneTakesTheShorterSideTowardsThePointer) {
    for (FacePlane plane : kPlanes) {
        SCOPED_TRACE(FacePlaneName(plane));
        double x = -30, y = 12; // flat offset from the press
        PlaneToScreen(plane).ApplyVector(x, y);
        const Point press{100, 50};
        const Point corner = SquareInPlane(plane, press, {press.x + x, press.y + y});
        double fx = corner.x - press.x, fy = corner.y - press.y;
        ScreenToPlane(plane).ApplyVector(fx, fy);
        // The drag of −30 by 12 in the plane has the shorter side 12. Both sides take that length
        // and keep their own sign, giving (−12, 12); the check is made in flat coordinates because
        // the square is skewed on screen.
        EXPECT_NEAR(fx, -12, 1e-9);
        EXPECT_NEAR(fy, 12, 1e-9);
    }
}

TEST(FacePlane, CyclesThroughTheFourPlanes) {
    // Starting from Flat, the fourth step has to come back to it.
    FacePlane plane = FacePlane::Flat;
    const char* names[] = {"links", "rechts", "oben", "flach"};
    for (const char* name : names) {
        plane = NextFacePlane(plane);
        EXPECT_STREQ(FacePlaneName(plane), name);
    }
}

TEST(FacePlane, CtrlConstraintSnapsToTheTwoAxesBothWays) {
    struct Case {
        FacePlane plane;
        double pointerDegrees, snappedDegrees;
    };
    // The pointer goes to the nearest of the four directions of a plane's two axes, and the pairs
    // around a limit show where it switches. For Left, −30° and 90° meet at 30°, so 29° goes to
    // −30° and 31° to 90°. For Right the limit is 60°, between 30° and 90°; for Top it is 90°,
    // between 30° and 150°.
    const Case cases[] = {
        {FacePlane::Left, 0, -30},    {FacePlane::Left, 100, 90}, {FacePlane::Left, 160, 150},
        {FacePlane::Left, 250, 270},  {FacePlane::Left, 29, -30}, {FacePlane::Left, 31, 90},
        {FacePlane::Right, 10, 30},   {FacePlane::Right, 80, 90}, {FacePlane::Right, 200, 210},
        {FacePlane::Right, -70, 270}, {FacePlane::Right, 59, 30}, {FacePlane::Right, 61, 90},
        {FacePlane::Top, 0, 30},      {FacePlane::Top, 100, 150}, {FacePlane::Top, 181, 210},
        {FacePlane::Top, 300, 330},   {FacePlane::Top, 89, 30},   {FacePlane::Top, 91, 150},
    };
    constexpr double kRadians = 3.141592653589793 / 180;
    const Point anchor{40, -12};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << FacePlaneName(c.plane) << " " << c.pointerDegrees);
        const double r = 25;
        const Point pointer{anchor.x + r * std::cos(c.pointerDegrees * kRadians),
                            anchor.y + r * std::sin(c.pointerDegrees * kRadians)};
        const Point snapped = ConstrainToPlaneAxes(c.plane, anchor, pointer);
        // The snapped point keeps the pointer's distance of 25 from the anchor; just the direction
        // changes.
        EXPECT_NEAR(snapped.x, anchor.x + r * std::cos(c.snappedDegrees * kRadians), 1e-9);
        EXPECT_NEAR(snapped.y, anchor.y + r * std::sin(c.snappedDegrees * kRadians), 1e-9);
    }
}

TEST(FacePlane, TrueLengthUndoesTheProjection) {
    for (FacePlane plane : kPlanes) {
        double x = 3, y = 4;
        // The flat offset (3, 4) has length 5; the projection distorts it, and TrueLength has to
        // recover the 5.
        PlaneToScreen(plane).ApplyVector(x, y);
        EXPECT_NEAR(TrueLength(plane, {x, y}), 5, 1e-12) << FacePlaneName(plane);
    }
    EXPECT_EQ(TrueLength(FacePlane::Flat, {3, 4}), 5);
}

} // namespace
} // namespace velmar
