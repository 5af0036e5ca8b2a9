// The closed shapes of the rectangle and ellipse tools, drawn flat between two corners.
#pragma once

namespace velmar {

class PathObject;

// Control point distance of a quarter ellipse as a fraction of its radius.
constexpr double kEllipseKappa = 0.55228474983079;

// The shapes in the corners (x1, y1), (x2, y2) with x1 <= x2, y1 <= y2: the rectangle runs from
// the lower left corner up first; the ellipse starts at its leftmost point and runs through the
// top first.
void BuildRectangle(PathObject& path, double x1, double y1, double x2, double y2);
void BuildEllipse(PathObject& path, double x1, double y1, double x2, double y2);

} // namespace velmar
