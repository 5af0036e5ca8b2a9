// Wrapping a figure around an upright cylinder seen in the isometric view: the parameter record
// that travels through WrapAroundCylinder and the point map every path runs on its own points.
#pragma once

#include <cstdint>

#include "core/Point.h"
#include "core/Rect.h"

namespace velmar {

struct CylinderWrapParams {
    Point* points = nullptr; // filled in by each path before the map runs
    std::uint32_t count = 0;
    Rect bounds{};   // box of the whole object the command works on
    double cx = 0.0; // centre of bounds
    double cy = 0.0;
    double angle = 0.0; // turn of the cylinder about its axis, radians
    bool foreshorten = false;
};

// Maps params.points in place: the width of bounds becomes the circumference, the height stays,
// and every result is rounded to whole points. A box without width leaves the points unchanged
// (there is no circumference to wrap on).
void WrapPoints(CylinderWrapParams& params);

// The remembered angle as the dialog shows it again: folded into −π/2..π/2 by half turns.
double FoldCylinderAngle(double radians);

// The angle field accepts −360..360 degrees; a value beyond is replaced by the nearer limit.
double ClampCylinderDegrees(double degrees);

} // namespace velmar
