// Flattening traced point lists into figures for the even-odd fill.
#include "raster/EvenOddFill.h"

#include <cmath>
#include <cstdlib>

namespace velmar::raster {

// Turns traced point lists into polylines in pixels. FlattenTrace walks the instructions once,
// appending points to one shared list and noting where each figure starts; for a curve it has
// AppendBezier add the points to that same list. WithinFastRange works on the raw trace points and
// changes nothing.
void AppendBezier(RasterPoint p0, RasterPoint p1, RasterPoint p2, RasterPoint p3,
                  std::vector<RasterPoint>& out) {
    // The control polygon's length (in the cheap |dx| + |dy| measure) bounds the curve's length.
    const double length = std::fabs(p1.x - p0.x) + std::fabs(p1.y - p0.y) + std::fabs(p2.x - p1.x) +
                          std::fabs(p2.y - p1.y) + std::fabs(p3.x - p2.x) + std::fabs(p3.y - p2.y);
    // A length of 48 gives sqrt(36) = 6 steps; a curve of no length still gets one, and very long
    // ones stop at 128.
    const int steps = std::clamp(static_cast<int>(std::sqrt(length * 0.75)), 1, 128);
    // Starts at 1 because p0 is already in the list; the last step has t = 1 and so lands exactly
    // on p3.
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        out.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
}

namespace {

RasterPoint ToRaster(const DevicePoint& p, double unit) {
    return {p.x * unit, p.y * unit};
}

} // namespace

void FlattenTrace(const DevicePoint* points, const u8* types, std::size_t count, RasterFigures& figures,
                  int traceScale) {
    const double unit = 1.0 / traceScale;
    figures.points.clear();
    figures.starts.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const u8 instruction = types[i] & 6;
        // A list that lacks a leading move starts its figure at its first point, then still
        // handles that point's instruction.
        if (instruction == platform::kTraceMoveTo || figures.starts.empty()) {
            start = figures.points.size();
            figures.starts.push_back(start);
            figures.points.push_back(ToRaster(points[i], unit));
            if (instruction == platform::kTraceMoveTo)
                continue;
        }
        if (instruction == platform::kTraceLineTo) {
            figures.points.push_back(ToRaster(points[i], unit));
        } else if (instruction == platform::kTraceBezierTo && i + 2 < count) {
            // The start point is passed by value, so growing the list it came from cannot
            // invalidate it. A curve with fewer than three points left is skipped.
            AppendBezier(figures.points.back(), ToRaster(points[i], unit), ToRaster(points[i + 1], unit),
                         ToRaster(points[i + 2], unit), figures.points);
            // Moves to the curve's end point, whose type is the one tested for the close flag.
            i += 2;
        } else {
            continue;
        }
        if (types[i] & platform::kTraceClose) {
            const RasterPoint first = figures.points[start];
            figures.points.push_back(first);
            // Later segments start a new figure at the closing point, as in a path.
            start = figures.points.size();
            // After a triangle at indices 0 to 2, index 3 repeats the first point and the new
            // figure starts at 4. If a move follows, that figure keeps one point, which the fill
            // ignores.
            figures.starts.push_back(start);
            figures.points.push_back(first);
        }
    }
}

bool WithinFastRange(const DevicePoint* points, std::size_t count, int traceScale) {
    // Scaled in 64 bits: at traceScale 4 the limit is 4194304 units, itself still accepted.
    const long long limit = (1LL << 20) * traceScale;
    for (std::size_t i = 0; i < count; ++i)
        if (points[i].x > limit || points[i].x < -limit || points[i].y > limit || points[i].y < -limit)
            return false;
    return true;
}

} // namespace velmar::raster
