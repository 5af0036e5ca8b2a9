// The curves of DXF drawings as path segments: bulged polyline segments, B-splines.
#pragma once

#include "core/Point.h"

#include <vector>

namespace velmar {

class PathObject;

// The segment from the path's last point a to b bulging by bulge (the tangent of a quarter of
// the arc's angle, positive counter-clockwise): a straight line for 0.
void AppendBulge(PathObject& path, Point a, Point b, double bulge);

struct DxfSpline {
    unsigned degree = 3;
    std::vector<double> knots;
    std::vector<Point> control;
    std::vector<double> weights; // empty or one per control point
    std::vector<Point> fit;
    bool closed = false;
};

// Appends the spline as one subpath (a move-to first). A non-rational B-spline of degree 1 to 3
// with a clamped knot vector becomes its Bézier pieces exactly; any other is sampled and fitted
// with the curve fit; one given only by fit points runs through them. False when the spline has
// nothing to draw or numbers that make no curve.
bool AppendSpline(PathObject& path, const DxfSpline& spline);

} // namespace velmar
