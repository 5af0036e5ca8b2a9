// Flat figures mapped back from the screen and projected onto a face plane.
#include "transforms/PlaneFigures.h"

#include "core/Rect.h"
#include "generators/AddGeneratedPath.h"
#include "generators/FlatShapes.h"
#include "model/PathObject.h"
#include "transforms/IsoProjection.h"

#include <algorithm>
#include <cmath>

namespace velmar {

namespace {

// Converts between screen points and the flat corners of a figure in a face plane, then draws the
// figure flat and projects it. FlatCorners carries the result from one step to the next. Both
// directions work about the figure's centre, which is what makes them undo each other.
FlatCorners Sorted(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Point MappedAbout(const Matrix& linear, Point centre, Point p) {
    // Only the offset from the centre goes through the linear part, so the centre itself stays
    // put.
    double x = p.x - centre.x, y = p.y - centre.y;
    linear.ApplyVector(x, y);
    return {centre.x + x, centre.y + y};
}

} // namespace

FlatCorners FlatCornersBetween(FacePlane plane, Point a, Point b) {
    // Flat keeps the points as they are, bit for bit, as the flat tools always did.
    if (plane == FacePlane::Flat)
        return Sorted(a, b);
    const Matrix back = ScreenToPlane(plane);
    const Point centre{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // The mapped points lie opposite each other about centre, so the sorted rectangle keeps that
    // centre and BuildPlaneFigure's projection brings its corners back onto a and b.
    return Sorted(MappedAbout(back, centre, a), MappedAbout(back, centre, b));
}

Point SquareInPlane(FacePlane plane, Point press, Point pointer) {
    double dx = pointer.x - press.x, dy = pointer.y - press.y;
    ScreenToPlane(plane).ApplyVector(dx, dy);
    // The sides are compared in the plane, since the projection distorts lengths on the screen.
    // Flat offsets (30, −20) become (20, −20); if either is 0, the figure shrinks to the press
    // point.
    const double side = std::min(std::fabs(dx), std::fabs(dy));
    dx = std::copysign(side, dx);
    dy = std::copysign(side, dy);
    PlaneToScreen(plane).ApplyVector(dx, dy);
    return {press.x + dx, press.y + dy};
}

void BuildPlaneFigure(PathObject& path, FacePlane plane, PlaneFigure figure, const FlatCorners& c) {
    if (figure == PlaneFigure::Ellipse)
        BuildEllipse(path, c.x1, c.y1, c.x2, c.y2);
    else
        BuildRectangle(path, c.x1, c.y1, c.x2, c.y2);
    const int mode = FacePlaneMode(plane);
    if (mode == 0)
        return;
    // About the centre of the bounds, computed as the projection command computes it.
    Rect bounds = kEmptyObjectBounds;
    // The bounds and the transform cover the whole path, so earlier segments would shift the
    // centre and be projected as well.
    path.GetBounds(bounds, false);
    const double cx = (bounds.right - bounds.left) / 2 + bounds.left;
    const double cy = (bounds.top - bounds.bottom) / 2 + bounds.bottom;
    path.Transform(MakeIsoMatrix(mode, cx, cy));
}

bool AddPlaneFigure(Document& document, FacePlane plane, PlaneFigure figure, const FlatCorners& c) {
    auto* path = new PathObject();
    BuildPlaneFigure(*path, plane, figure, c);
    return AddGeneratedPath(document, path);
}

FlatCorners CircleCorners(Point centre, double diameter) {
    // The absolute value keeps the corners sorted for a negative diameter: −10 about (0, 0) gives
    // −5 to 5.
    const double r = std::fabs(diameter) / 2;
    return {centre.x - r, centre.y - r, centre.x + r, centre.y + r};
}

} // namespace velmar
