// Rectangles and ellipses in a face plane: the flat figure, projected with the plane's matrix
// about the centre of its bounds, exactly as "Isometrie" would project it, so that "zurück"
// gives the flat figure back.
#pragma once

#include "core/Point.h"
#include "transforms/FacePlane.h"

namespace velmar {

class Document;
class PathObject;

enum class PlaneFigure { Rectangle, Ellipse };

// Sorted flat corners: x1 <= x2, y1 <= y2.
struct FlatCorners {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The flat corners of the figure that the screen points a and b span in the plane: both mapped
// back with the plane's inverse about their midpoint, which the projection keeps in place.
FlatCorners FlatCornersBetween(FacePlane plane, Point a, Point b);
// pointer moved so that the figure from press to it is a square in the plane: the shorter flat
// side taken for both, towards where the pointer lies.
Point SquareInPlane(FacePlane plane, Point press, Point pointer);

// Appends the figure with flat corners c to path and projects it onto the plane (nothing more for
// flat); the path must be empty.
void BuildPlaneFigure(PathObject& path, FacePlane plane, PlaneFigure figure, const FlatCorners& c);

// Adds the figure to the current layer as the only selected object, as one step; false when no
// layer could take it.
bool AddPlaneFigure(Document& document, FacePlane plane, PlaneFigure figure, const FlatCorners& c);

// The flat corners of a circle of the diameter about centre.
FlatCorners CircleCorners(Point centre, double diameter);

} // namespace velmar
