// The drawing grid: isometric (lines at 30°, 90° and 150°) or square, anchored on the page
// origin, with its spacing the distance between neighbouring intersections along a line.
#pragma once

#include "core/Point.h"
#include "core/Rect.h"

namespace velmar {

class PathObject;

enum class GridKind { Isometric, Square };

// Below this many pixels between intersections the grid shows (and snaps to) every second line,
// as often as needed.
constexpr double kFewestGridPixels = 6.0;

// The spacing as shown at pixelsPerPoint: doubled until it is at least kFewestGridPixels wide.
double ShownGridStep(double spacing, double pixelsPerPoint);

// The grid intersection nearest to p for intersections step apart.
Point NearestGridPoint(GridKind kind, double step, Point p);

// Appends to path a move-to/line-to pair for every grid line through box.
void AppendGridLines(PathObject& path, GridKind kind, double step, const Rect& box);

} // namespace velmar
