// Small plane helpers shared by the curve routines: interpolation, distances, angles, feet of
// perpendiculars. Document units (points), y axis up.
#pragma once

#include "core/Point.h"

namespace velmar {

// A + (B - A)·t, computed per coordinate as (B - A)·t + A.
Point Lerp(Point a, Point b, double t);

// Euclidean distance |B - A|.
double Distance(Point a, Point b);

// The point at distance d from A towards B; A for |d| < 1e-7, B when A and B (nearly) coincide.
Point PointTowards(Point a, Point b, double distance);

// Direction angle of (dx, dy) in radians, 0 <= angle <= 2π, counted anticlockwise from +x.
// The zero vector has the angle π/4.
double PolarAngle(double dx, double dy);

// Foot of the perpendicular from P onto the line through A and B.
Point FootOfPerpendicular(Point a, Point b, Point p);

// True when P lies in the square of half side tol around Q, borders included.
bool NearPoint(Point q, Point p, double tol);

} // namespace velmar
