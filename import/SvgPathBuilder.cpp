// Building a path from path data.
#include "import/SvgPathBuilder.h"

#include "import/ArcSegments.h"
#include "model/PathObject.h"

#include <numbers>

namespace velmar::svg {

// Writes path data into a PathObject while keeping the current point, the start of the subpath and
// whether it was closed. Segments go through StartIfClosed first, so one that follows a Close
// begins a new subpath at start_, as SVG asks. Finish comes last.
void PathBuilder::MoveTo(double x, double y) {
    path_.StartSubpath(x, y);
    current_ = start_ = {x, y};
    closed_ = false;
}

void PathBuilder::StartIfClosed() {
    if (closed_ || path_.CountNodes() == 0)
        MoveTo(start_.x, start_.y);
}

void PathBuilder::LineTo(double x, double y) {
    StartIfClosed();
    path_.LineTo(x, y);
    current_ = {x, y};
}

void PathBuilder::CubicTo(double x1, double y1, double x2, double y2, double x, double y) {
    StartIfClosed();
    path_.CurveTo({x1, y1}, {x2, y2}, {x, y});
    current_ = {x, y};
}

void PathBuilder::QuadraticTo(double x1, double y1, double x, double y) {
    StartIfClosed();
    const Point p0 = current_;
    // With the current point (0, 0), control point (3, 3) and end (6, 0) the cubic control points
    // become (2, 2) and (4, 2).
    path_.CurveTo({p0.x + 2.0 / 3.0 * (x1 - p0.x), p0.y + 2.0 / 3.0 * (y1 - p0.y)},
                  {x + 2.0 / 3.0 * (x1 - x), y + 2.0 / 3.0 * (y1 - y)}, {x, y});
    current_ = {x, y};
}

void PathBuilder::ArcTo(double rx, double ry, double rotation, bool large, bool sweep, double x, double y) {
    StartIfClosed();
    AppendSvgArc(path_, current_, rx, ry, rotation, large, sweep, {x, y});
    current_ = {x, y};
}

void PathBuilder::Close() {
    const u32 count = path_.CountNodes();
    if (closed_ || count == 0 || NodeKind(path_.GetNodeType(count - 1)) == NodeMoveTo)
        return;
    const Point last = path_.GetNode(count - 1);
    // The closing flag sits on the last node, so the line back to the start has to exist as a node
    // unless the path is already there.
    if (last.x != start_.x || last.y != start_.y)
        path_.LineTo(start_);
    const u32 end = path_.CountNodes() - 1;
    path_.SetNodeType(end, path_.GetNodeType(end) | NodeClose);
    current_ = start_;
    closed_ = true;
}

void PathBuilder::Ellipse(double cx, double cy, double rx, double ry) {
    MoveTo(cx + rx, cy);
    AppendEllipseArc(path_, {cx, cy}, rx, ry, 0, 0, 2 * std::numbers::pi);
    // Rounding in the arc may leave its end a hair off the start; with the two set equal, Close
    // adds no tiny extra line.
    path_.SetNode(path_.CountNodes() - 1, start_);
    Close();
}

void PathBuilder::Finish() {
    const u32 count = path_.CountNodes();
    if (count > 0 && NodeKind(path_.GetNodeType(count - 1)) == NodeMoveTo)
        path_.RemoveNodes(count - 1, 1);
}

} // namespace velmar::svg
