// Scanline filling with sampled pixel centres and Bresenham lines.
#include "platform/qt/FastRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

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
    // Edge flags: every edge toggles a flag at the first pixel, per scanline, whose centre lies
    // right of it; a sweep along each row then fills where an odd number of toggles was passed.
    // No sorting and few branches, which matters for the many small figures of a drawing.
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const RasterPoint& p : figures.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int x0 = std::max(0, CeilInt(left - 0.5));
    const int x1 = std::min(width_, CeilInt(right - 0.5)); // first column not filled
    const int y0 = std::max(0, CeilInt(top - 0.5));
    const int y1 = std::min(height_, CeilInt(bottom - 0.5)); // first row not filled
    if (x0 >= x1 || y0 >= y1)
        return;
    const int w = x1 - x0;
    // One flag byte per column plus one for toggles right of the box, rows padded to whole words.
    const int rowBytes = (w + 1 + 7) & ~7;
    flags_.assign(static_cast<std::size_t>(rowBytes) * (y1 - y0), 0);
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
            // Rows whose centre yc satisfies a.y <= yc < b.y.
            const int first = std::max(y0, CeilInt(a.y - 0.5));
            const int last = std::min(y1, CeilInt(b.y - 0.5));
            // x - 0.5 - x0 in 16.16 fixed point, so the column is an integer ceiling.
            const double step = (b.x - a.x) / (b.y - a.y);
            const double x = a.x + (first + 0.5 - a.y) * step - 0.5 - x0;
            long long fixed = static_cast<long long>(x * 65536.0);
            const long long fixedStep = static_cast<long long>(step * 65536.0);
            u8* flag = &flags_[static_cast<std::size_t>(first - y0) * rowBytes];
            for (int y = first; y < last; ++y, fixed += fixedStep, flag += rowBytes) {
                const long long column = (fixed + 65535) >> 16;
                flag[column < 0 ? 0 : (column > w ? w : column)] ^= 1;
            }
        }
    }
    for (int y = y0; y < y1; ++y) {
        const u8* flag = &flags_[static_cast<std::size_t>(y - y0) * rowBytes];
        QRgb* row = reinterpret_cast<QRgb*>(bits_ + y * stride_) + x0;
        // Toggles are few: find them a word at a time (a flag byte is 0 or 1) and fill between.
        int start = -1;
        for (int base = 0; base < rowBytes; base += 8) {
            u64 word;
            std::memcpy(&word, flag + base, 8);
            for (; word != 0; word &= word - 1) {
                const int x = std::min(w, base + __builtin_ctzll(word) / 8);
                if (start < 0) {
                    start = x;
                } else {
                    std::fill(row + start, row + x, colour);
                    start = -1;
                }
            }
        }
        if (start >= 0)
            std::fill(row + start, row + w, colour);
    }
}

void FastRaster::Line(int x1, int y1, int x2, int y2, QRgb colour) {
    // Entirely outside: nothing to plot.
    if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= width_ && x2 >= width_) ||
        (y1 >= height_ && y2 >= height_))
        return;
    const bool inside = x1 >= 0 && x2 >= 0 && y1 >= 0 && y2 >= 0 && x1 < width_ && x2 < width_ &&
                        y1 < height_ && y2 < height_;
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    if (!inside) {
        // Partly outside: the plain form with a bounds test per pixel.
        int error = dx - dy;
        for (;;) {
            Plot(x1, y1, colour);
            if (x1 == x2 && y1 == y2)
                break;
            const int twice = 2 * error;
            if (twice >= -dy) {
                error -= dy;
                x1 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y1 += sy;
            }
        }
        return;
    }
    // Inside: walk the major axis with a pixel pointer; the minor step adds a row or a column.
    QRgb* pixel = reinterpret_cast<QRgb*>(bits_ + y1 * stride_) + x1;
    const qsizetype rowStep = sy * (stride_ / static_cast<qsizetype>(sizeof(QRgb)));
    const bool xMajor = dx >= dy;
    const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const qsizetype majorStep = xMajor ? sx : rowStep, minorStep = xMajor ? rowStep : sx;
    int error = 2 * minor - major;
    for (int i = 0; i <= major; ++i, pixel += majorStep) {
        *pixel = colour;
        if (error > 0) {
            pixel += minorStep;
            error -= 2 * major;
        }
        error += 2 * minor;
    }
}

} // namespace velmar::platform
