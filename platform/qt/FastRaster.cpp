// Scanline filling with sampled pixel centres and Bresenham lines.
#include "platform/qt/FastRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmar::platform {

namespace {

// ceil and round to nearest for coordinates well inside the int range, without library calls.
int CeilInt(double v) {
    const int i = static_cast<int>(v);
    return i < v ? i + 1 : i;
}

void FlattenBezier(RasterPoint p0, RasterPoint p1, RasterPoint p2, RasterPoint p3,
                   std::vector<RasterPoint>& out) {
    // The control polygon's length (in the cheap |dx| + |dy| measure) bounds the curve's length.
    const double length = std::fabs(p1.x - p0.x) + std::fabs(p1.y - p0.y) + std::fabs(p2.x - p1.x) +
                          std::fabs(p2.y - p1.y) + std::fabs(p3.x - p2.x) + std::fabs(p3.y - p2.y);
    const int steps = std::clamp(static_cast<int>(std::sqrt(length * 0.75)), 1, 128);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        out.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
}

RasterPoint ToRaster(const DevicePoint& p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

} // namespace

void FlattenTrace(const DevicePoint* points, const u8* types, std::size_t count, RasterFigures& figures) {
    figures.points.clear();
    figures.starts.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const u8 instruction = types[i] & 6;
        if (instruction == kTraceMoveTo || figures.starts.empty()) {
            start = figures.points.size();
            figures.starts.push_back(start);
            figures.points.push_back(ToRaster(points[i]));
            if (instruction == kTraceMoveTo)
                continue;
        }
        if (instruction == kTraceLineTo) {
            figures.points.push_back(ToRaster(points[i]));
        } else if (instruction == kTraceBezierTo && i + 2 < count) {
            FlattenBezier(figures.points.back(), ToRaster(points[i]), ToRaster(points[i + 1]),
                          ToRaster(points[i + 2]), figures.points);
            i += 2;
        } else {
            continue;
        }
        if (types[i] & kTraceClose) {
            const RasterPoint first = figures.points[start];
            figures.points.push_back(first);
            // Later segments start a new figure at the closing point, as in a path.
            start = figures.points.size();
            figures.starts.push_back(start);
            figures.points.push_back(first);
        }
    }
}

bool WithinFastRange(const DevicePoint* points, std::size_t count) {
    constexpr int kLimit = 1 << 20;
    for (std::size_t i = 0; i < count; ++i)
        if (std::abs(points[i].x) > kLimit || std::abs(points[i].y) > kLimit)
            return false;
    return true;
}

void FastRaster::FillEvenOdd(const RasterFigures& figures, QRgb colour) {
    // Edge table: each non-horizontal edge with the first and last scanline whose pixel centre it
    // crosses, its x at that first centre and its step per scanline.
    edges_.clear();
    for (std::size_t f = 0; f < figures.Count(); ++f) {
        const std::size_t begin = figures.Begin(f), end = figures.End(f);
        if (end - begin < 2)
            continue;
        for (std::size_t i = begin; i < end; ++i) {
            RasterPoint a = figures.points[i];
            RasterPoint b = figures.points[i + 1 < end ? i + 1 : begin]; // the last point joins the first
            if (a.y == b.y)
                continue;
            if (a.y > b.y)
                std::swap(a, b);
            // Centres yc with a.y <= yc < b.y.
            const int first = std::max(0, CeilInt(a.y - 0.5));
            const int last = std::min(height_ - 1, CeilInt(b.y - 0.5) - 1);
            if (first > last)
                continue;
            const double step = (b.x - a.x) / (b.y - a.y);
            edges_.push_back({first, last, a.x + (first + 0.5 - a.y) * step, step});
        }
    }
    if (edges_.empty())
        return;
    std::sort(edges_.begin(), edges_.end(), [](const Edge& l, const Edge& r) { return l.first < r.first; });
    int last = 0;
    for (const Edge& edge : edges_)
        last = std::max(last, edge.last);
    std::size_t next = 0;
    active_.clear();
    for (int y = edges_.front().first; y <= last; ++y) {
        while (next < edges_.size() && edges_[next].first == y)
            active_.push_back(edges_[next++]);
        if (active_.empty())
            continue;
        crossings_.clear();
        for (const Edge& edge : active_) {
            // Few crossings per row: insertion keeps them sorted cheaply.
            std::size_t at = crossings_.size();
            crossings_.push_back(edge.x);
            for (; at > 0 && crossings_[at - 1] > edge.x; --at)
                crossings_[at] = crossings_[at - 1];
            crossings_[at] = edge.x;
        }
        QRgb* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
        for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2) {
            const int xa = std::max(0, CeilInt(crossings_[i] - 0.5));
            const int xb = std::min(width_, CeilInt(crossings_[i + 1] - 0.5));
            if (xa < xb)
                std::fill(row + xa, row + xb, colour);
        }
        // Step the active edges to the next centre and drop those that end here.
        std::size_t kept = 0;
        for (const Edge& edge : active_)
            if (edge.last > y)
                active_[kept++] = {edge.first, edge.last, edge.x + edge.step, edge.step};
        active_.resize(kept);
    }
}

void FastRaster::Line(int x1, int y1, int x2, int y2, QRgb colour) {
    // Entirely outside: nothing to plot.
    if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= width_ && x2 >= width_) ||
        (y1 >= height_ && y2 >= height_))
        return;
    const bool inside = x1 >= 0 && x2 >= 0 && y1 >= 0 && y2 >= 0 && x1 < width_ && x2 < width_ &&
                        y1 < height_ && y2 < height_;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        if (inside)
            reinterpret_cast<QRgb*>(bits_ + y1 * stride_)[x1] = colour;
        else
            Plot(x1, y1, colour);
        if (x1 == x2 && y1 == y2)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

} // namespace velmar::platform
