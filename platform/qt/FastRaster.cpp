// Scanline filling with sampled pixel centres, and lines that step in one fixed order.
#include "platform/qt/FastRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace velmar::platform {

namespace {

constexpr long long kFixedOne = 65536;

struct LineSteps {
    LineSteps(int x1, int y1, int x2, int y2)
        : dx(std::abs(x2 - x1)), dy(std::abs(y2 - y1)), sx(x1 < x2 ? 1 : -1), sy(y1 < y2 ? 1 : -1),
          xMajor(dx >= dy), major(xMajor ? dx : dy), minor(xMajor ? dy : dx) {}
    // xMajor is initialised from dx and dy, and major and minor from xMajor, so the members must
    // stay declared in this order.
    int dx, dy, sx, sy;
    bool xMajor;
    int major, minor;
};

// Calls visit(x, y, i) for the pixels i = 0 .. major of the line in order, both ends included.
// Every caller steps the same way, so a clipped line sets the pixels the whole line would.
template <class Visit> void WalkLine(int x, int y, const LineSteps& s, Visit visit) {
    // The minor coordinate moves only when error is above 0. From (0,0) to (5,2) error starts at
    // -1 and the pixels are (0,0), (1,0), (2,1), (3,1), (4,2), (5,2). A tie stays put, so a line
    // walked backwards may set other pixels.
    int error = 2 * s.minor - s.major;
    for (int i = 0; i <= s.major; ++i) {
        visit(x, y, i);
        if (error > 0) {
            if (s.xMajor)
                y += s.sy;
            else
                x += s.sx;
            error -= 2 * s.major;
        }
        error += 2 * s.minor;
        if (s.xMajor)
            x += s.sx;
        else
            y += s.sy;
    }
}

// Rounds halves away from zero; the cast truncates, so -2.7 needs the -0.5 to become -3.
int ToPixel(double v) {
    return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
}

} // namespace

// An odd last length is dropped and lengths below 1 count as 1. The ends are running sums: 4, 2,
// 1, 2 gives 4, 6, 7, 9 pixels and a total_ of 9. Unused entries lie beyond total_, so the search
// in Skip cannot pass one.
DashWalk::DashWalk(const int* lengths, int count) {
    count = std::clamp(count & ~1, 0, 8);
    long long end = 0;
    for (int i = 0; i < count; ++i) {
        end += std::max(lengths[i], 1) * kFixedOne;
        ends_[i] = end;
    }
    total_ = count > 0 ? end : kFixedOne;
    for (int i = count; i < 8; ++i)
        ends_[i] = total_ + 1;
}

// With ends at 4, 6, 7 and 9 pixels, skipping 20 from position 5 gives 25 % 9 = 7, which is index
// 3: a position on an end belongs to the next piece.
void DashWalk::Skip(long long distance) {
    position_ = (position_ + distance) % total_;
    index_ = 0;
    while (position_ >= ends_[index_])
        ++index_;
}

void FastRaster::FillEvenOdd(const RasterFigures& figures, QRgb colour) {
    spans_.Run(figures, width_, top_, bottom_, [&](int y, int begin, int end) {
        QRgb* row = Row(y);
        std::fill(row + begin, row + end, colour);
    });
}

void FastRaster::FillSpans(const FillSpan* spans, std::size_t count, QRgb colour) {
    for (std::size_t i = 0; i < count; ++i) {
        QRgb* row = Row(spans[i].y);
        std::fill(row + spans[i].begin, row + spans[i].end, colour);
    }
}

bool FastRaster::Outside(int x1, int y1, int x2, int y2) const {
    return (x1 < 0 && x2 < 0) || (y1 < top_ && y2 < top_) || (x1 >= width_ && x2 >= width_) ||
           (y1 >= bottom_ && y2 >= bottom_);
}

void FastRaster::Line(int x1, int y1, int x2, int y2, QRgb colour) {
    if (Outside(x1, y1, x2, y2))
        return;
    const LineSteps s(x1, y1, x2, y2);
    // With both ends inside, the steps cannot leave their bounding box, so the second loop needs
    // no test per pixel.
    if (!Inside(x1, y1) || !Inside(x2, y2)) {
        WalkLine(x1, y1, s, [&](int x, int y, int) {
            if (Inside(x, y))
                Row(y)[x] = colour;
        });
        return;
    }
    // Inside: the same steps with a pixel pointer; the minor step adds a row or a column.
    QRgb* pixel = Row(y1) + x1;
    const qsizetype rowStep = s.sy * (stride_ / static_cast<qsizetype>(sizeof(QRgb)));
    const qsizetype majorStep = s.xMajor ? s.sx : rowStep, minorStep = s.xMajor ? rowStep : s.sx;
    int error = 2 * s.minor - s.major;
    for (int i = 0; i <= s.major; ++i, pixel += majorStep) {
        *pixel = colour;
        if (error > 0) {
            pixel += minorStep;
            error -= 2 * s.major;
        }
        error += 2 * s.minor;
    }
}

// For dx 4 and dy 3 the length is 5, so each of the 4 steps advances the pattern by 1.25 pixels,
// 81920 in fixed units.
void FastRaster::DashedLine(int x1, int y1, int x2, int y2, QRgb colour, DashWalk& dashes) {
    const LineSteps s(x1, y1, x2, y2);
    // The pattern advances by the line's length, shared out over the steps along the major axis.
    const long long step =
        s.major > 0 ? std::llround(std::hypot(s.dx, s.dy) / s.major * static_cast<double>(kFixedOne)) : 0;
    // A line out of view still uses up its share of the pattern, so the next segment starts at the
    // right phase.
    if (Outside(x1, y1, x2, y2)) {
        dashes.Skip(step * s.major);
        return;
    }
    WalkLine(x1, y1, s, [&](int x, int y, int i) {
        if (dashes.On() && Inside(x, y))
            Row(y)[x] = colour;
        // No step follows the last pixel: the next segment of a figure starts on it, and the total
        // then equals the Skip above.
        if (i < s.major)
            dashes.Step(step);
    });
}

void FastRaster::StrokeFigures(const RasterFigures& figures, QRgb colour, DashWalk* dashes) {
    for (std::size_t f = 0; f < figures.Count(); ++f) {
        if (dashes)
            dashes->Restart();
        // Starting at the second point means a figure of fewer than two points draws nothing; no
        // closing line is added.
        for (std::size_t i = figures.Begin(f) + 1; i < figures.End(f); ++i) {
            const RasterPoint& a = figures.points[i - 1];
            const RasterPoint& b = figures.points[i];
            if (dashes)
                DashedLine(ToPixel(a.x), ToPixel(a.y), ToPixel(b.x), ToPixel(b.y), colour, *dashes);
            else
                Line(ToPixel(a.x), ToPixel(a.y), ToPixel(b.x), ToPixel(b.y), colour);
        }
    }
}

} // namespace velmar::platform
