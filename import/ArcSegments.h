// Elliptical arcs as cubic Bézier segments of at most 90 degrees each.
#pragma once

#include "core/Point.h"

namespace velmar {

class PathObject;

// Appends the arc of the ellipse about centre with radii rx, ry, its x axis turned by rotation
// (radians), from parameter angle start through sweep (radians, the sign gives the direction).
// The path's last point is taken to be the arc's start.
void AppendEllipseArc(PathObject& path, Point centre, double rx, double ry, double rotation, double start,
                      double sweep);

// SVG's endpoint form: from the path's last point to end. Radii too small are scaled up, a zero
// radius or equal end points give a straight line (or nothing).
void AppendSvgArc(PathObject& path, Point from, double rx, double ry, double rotationDegrees, bool large,
                  bool sweep, Point end);

// The point of the ellipse at parameter angle t.
Point EllipsePoint(Point centre, double rx, double ry, double rotation, double t);

} // namespace velmar
