// Hit tests of a document point against straight and cubic segments, with absolute tolerances
// in document units.
#pragma once

#include "core/Point.h"

namespace velmar {

// Result of a segment hit test. There is no value 1.
enum HitResult : int {
    HitNone = 0,
    HitEndPoint = 2,  // within the tolerance box of the segment's end point
    HitOnSegment = 3, // within the tolerance of the segment itself
};

// Distance of P from the foot of its perpendicular onto the line U–V, and whether that foot lies
// inside the box spanned by U and V.
struct ChordDistance {
    double distance = 0.0;
    bool footInside = false;
};
ChordDistance ChordTest(Point u, Point v, Point p);

// Only the end point B has a tolerance box; the start A is the previous segment's end.
HitResult HitSegment(Point a, Point b, Point p, double tol);

// Walks the curve in chords of parameter width step (below 0.01 means the default 0.1). On
// HitOnSegment, outPoint and outT (where given) receive the end point of the chord that was hit and
// its parameter.
HitResult HitBezier(Point p0, Point p1, Point p2, Point p3, Point p, double tol, double step,
                    Point* outPoint = nullptr, double* outT = nullptr);

} // namespace velmar
