// Grid steps, the nearest intersection and the grid lines of a box.
#include "snapping/GridSnap.h"

#include "model/PathObject.h"

#include <algorithm>
#include <cmath>

namespace velmar {

namespace {

constexpr double kCos30 = 0.8660254037844386;
constexpr double kSin30 = 0.5;
constexpr double kTan30 = kSin30 / kCos30;
// More lines than this per direction are never drawn (a box far larger than the canvas).
constexpr double kMostLines = 4000;

double Squared(double x, double y) {
    return x * x + y * y;
}

// The point a·u + b·v of the isometric grid, u = step·(cos 30°, sin 30°), v = step·(0, 1).
Point IsoPoint(double step, double a, double b) {
    return {a * step * kCos30, (a * kSin30 + b) * step};
}

} // namespace

double ShownGridStep(double spacing, double pixelsPerPoint) {
    if (!(spacing > 0) || !(pixelsPerPoint > 0) || !std::isfinite(spacing))
        return 0;
    double step = spacing;
    while (step * pixelsPerPoint < kFewestGridPixels)
        step *= 2;
    return step;
}

Point NearestGridPoint(GridKind kind, double step, Point p) {
    if (!(step > 0))
        return p;
    if (kind == GridKind::Square)
        return {std::round(p.x / step) * step, std::round(p.y / step) * step};
    // The corners of the rhombus of u and v around p: the nearest intersection is one of them.
    const double a = p.x / (step * kCos30);
    const double b = p.y / step - a * kSin30;
    Point best = p;
    double bestDistance = INFINITY;
    for (double ca : {std::floor(a), std::floor(a) + 1})
        for (double cb : {std::floor(b), std::floor(b) + 1}) {
            const Point q = IsoPoint(step, ca, cb);
            const double d = Squared(q.x - p.x, q.y - p.y);
            if (d < bestDistance) {
                bestDistance = d;
                best = q;
            }
        }
    return best;
}

void AppendGridLines(PathObject& path, GridKind kind, double step, const Rect& box) {
    if (!(step > 0))
        return;
    const double left = box.left, right = box.right, bottom = box.bottom, top = box.top;
    auto lines = [&](double gap, double from, double to, auto segment) {
        if ((to - from) / gap > kMostLines)
            return;
        for (double i = std::ceil(from / gap); i * gap <= to; ++i)
            segment(i * gap);
    };
    if (kind == GridKind::Square) {
        lines(step, left, right, [&](double x) {
            path.MoveTo(x, bottom);
            path.LineTo(x, top);
        });
        lines(step, bottom, top, [&](double y) {
            path.MoveTo(left, y);
            path.LineTo(right, y);
        });
        return;
    }
    lines(step * kCos30, left, right, [&](double x) {
        path.MoveTo(x, bottom);
        path.LineTo(x, top);
    });
    // Lines y = ±tan 30°·x + c meet the vertical through the origin step apart.
    lines(step, bottom - kTan30 * std::max(right, left), top - kTan30 * std::min(left, right), [&](double c) {
        path.MoveTo(left, kTan30 * left + c);
        path.LineTo(right, kTan30 * right + c);
    });
    lines(step, bottom + kTan30 * std::min(left, right), top + kTan30 * std::max(right, left), [&](double c) {
        path.MoveTo(left, -kTan30 * left + c);
        path.LineTo(right, -kTan30 * right + c);
    });
}

} // namespace velmar
