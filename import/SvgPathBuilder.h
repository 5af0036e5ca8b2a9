// Path data of SVG into the nodes of a path, in user space: quadratic segments raised to cubic
// ones exactly, arcs as pieces of at most 90 degrees, closed subpaths closed.
#pragma once

#include "core/Point.h"
#include "import/SvgValues.h"

namespace velmar {

class PathObject;

namespace svg {

class PathBuilder : public PathSink {
public:
    explicit PathBuilder(PathObject& path) : path_(path) {}

    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void CubicTo(double x1, double y1, double x2, double y2, double x, double y) override;
    void QuadraticTo(double x1, double y1, double x, double y) override;
    void ArcTo(double rx, double ry, double rotation, bool large, bool sweep, double x, double y) override;
    void Close() override;
    // A whole ellipse as one closed subpath of four pieces.
    void Ellipse(double cx, double cy, double rx, double ry);
    // Drops a move-to that nothing follows.
    void Finish();

private:
    void StartIfClosed();

    PathObject& path_;
    Point current_;
    Point start_;
    bool closed_ = false; // the last subpath was closed: a segment now starts a new one at start_
};

} // namespace svg
} // namespace velmar
