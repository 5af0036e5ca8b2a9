// Scanline filling with sampled pixel centres and Bresenham lines.
#include "platform/qt/FastRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace velmar::platform {

void FastRaster::FillEvenOdd(const RasterFigures& figures, QRgb colour) {
    spans_.Run(figures, width_, height_, [&](int y, int begin, int end) {
        QRgb* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
        std::fill(row + begin, row + end, colour);
    });
}

void FastRaster::FillSpans(const FillSpan* spans, std::size_t count, QRgb colour) {
    for (std::size_t i = 0; i < count; ++i) {
        QRgb* row = reinterpret_cast<QRgb*>(bits_ + spans[i].y * stride_);
        std::fill(row + spans[i].begin, row + spans[i].end, colour);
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
