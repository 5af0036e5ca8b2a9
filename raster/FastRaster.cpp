// Scanline filling with sampled pixel centres, and lines that step in one fixed order.
#include "raster/FastRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace velmar::raster {

// A line's walk: its major axis has one pixel per step, the minor axis follows.
struct LineSteps {
    LineSteps(int x1, int y1, int x2, int y2)
        : x1(x1), y1(y1), dx(std::abs(x2 - x1)), dy(std::abs(y2 - y1)), sx(x1 < x2 ? 1 : -1),
          sy(y1 < y2 ? 1 : -1), xMajor(dx >= dy), major(xMajor ? dx : dy), minor(xMajor ? dy : dx) {}
    // The steps taken along the minor axis before pixel i: the closed form of the walk below.
    long long MinorAt(long long i) const {
        return major == 0 ? 0 : (2LL * minor * i + major - 1) / (2LL * major);
    }
    int x1, y1, dx, dy, sx, sy;
    bool xMajor;
    int major, minor;
};

namespace {

constexpr long long kFixedOne = 65536;

// Calls visit(x, y, i) for the pixels i = first .. last of the line in order (0 .. major are
// its pixels, both ends included). Every caller steps the same way, so a clipped line sets the
// pixels the whole line would.
template <class Visit> void WalkLine(const LineSteps& s, int first, int last, Visit visit) {
    const long long k = s.MinorAt(first);
    int x = s.x1 + static_cast<int>(s.xMajor ? s.sx * static_cast<long long>(first) : s.sx * k);
    int y = s.y1 + static_cast<int>(s.xMajor ? s.sy * k : s.sy * static_cast<long long>(first));
    long long error = 2LL * s.minor - s.major + 2LL * s.minor * first - 2LL * s.major * k;
    for (int i = first; i <= last; ++i) {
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

// The indexes i whose coordinate start + step·i lies in [low, high], as [first, last].
std::pair<long long, long long> MajorStretch(int start, int step, int low, int high) {
    return step > 0 ? std::pair{static_cast<long long>(low) - start, static_cast<long long>(high) - start}
                    : std::pair{static_cast<long long>(start) - high, static_cast<long long>(start) - low};
}

// The first i in [0, major + 1) with MinorAt(i) > limit, or major + 1 (MinorAt never falls).
long long FirstBeyond(const LineSteps& s, long long limit) {
    long long low = 0, high = static_cast<long long>(s.major) + 1;
    while (low < high) {
        const long long middle = (low + high) / 2;
        if (s.MinorAt(middle) > limit)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

int ToPixel(double v) {
    return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
}

} // namespace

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

DashWalk::DashWalk(const double* lengths, int count) {
    count = std::clamp(count & ~1, 0, 8);
    long long end = 0;
    for (int i = 0; i < count; ++i) {
        end += std::llround(std::max(lengths[i], 1.0) * kFixedOne);
        ends_[i] = end;
    }
    total_ = count > 0 ? end : kFixedOne;
    for (int i = count; i < 8; ++i)
        ends_[i] = total_ + 1;
}

void DashWalk::Skip(long long distance) {
    position_ = (position_ + distance) % total_;
    index_ = 0;
    while (position_ >= ends_[index_])
        ++index_;
}

void FastRaster::FillEvenOdd(const RasterFigures& figures, u32 colour) {
    spans_.Run(figures, width_, top_, bottom_, [&](int y, int begin, int end) {
        u32* row = Row(y);
        std::fill(row + begin, row + end, colour);
    });
}

void FastRaster::FillSpans(const FillSpan* spans, std::size_t count, u32 colour) {
    for (std::size_t i = 0; i < count; ++i) {
        u32* row = Row(spans[i].y);
        std::fill(row + spans[i].begin, row + spans[i].end, colour);
    }
}

bool FastRaster::Outside(int x1, int y1, int x2, int y2) const {
    return (x1 < 0 && x2 < 0) || (y1 < top_ && y2 < top_) || (x1 >= width_ && x2 >= width_) ||
           (y1 >= bottom_ && y2 >= bottom_);
}

std::pair<int, int> FastRaster::VisibleStretch(const LineSteps& s) const {
    const int majorStart = s.xMajor ? s.x1 : s.y1, minorStart = s.xMajor ? s.y1 : s.x1;
    const int majorStep = s.xMajor ? s.sx : s.sy, minorStep = s.xMajor ? s.sy : s.sx;
    const int majorLow = s.xMajor ? 0 : top_, majorHigh = s.xMajor ? width_ - 1 : bottom_ - 1;
    const int minorLow = s.xMajor ? top_ : 0, minorHigh = s.xMajor ? bottom_ - 1 : width_ - 1;
    auto [first, last] = MajorStretch(majorStart, majorStep, majorLow, majorHigh);
    // Along the minor axis the walk has taken MinorAt(i) steps: the range of them that stays in.
    const auto [fewest, most] = MajorStretch(minorStart, minorStep, minorLow, minorHigh);
    first = std::max({first, 0LL, FirstBeyond(s, fewest - 1)});
    last = std::min({last, static_cast<long long>(s.major), FirstBeyond(s, most) - 1});
    return {static_cast<int>(first), static_cast<int>(std::max(last, first - 1))};
}

void FastRaster::Line(int x1, int y1, int x2, int y2, u32 colour) {
    if (Outside(x1, y1, x2, y2))
        return;
    const LineSteps s(x1, y1, x2, y2);
    if (!Inside(x1, y1) || !Inside(x2, y2)) {
        const auto [first, last] = VisibleStretch(s);
        // The stretch lies within; the test only guards the memory.
        WalkLine(s, first, last, [&](int x, int y, int) {
            if (Inside(x, y))
                Row(y)[x] = colour;
        });
        return;
    }
    // Inside: the same steps with a pixel pointer; the minor step adds a row or a column.
    u32* pixel = Row(y1) + x1;
    const std::ptrdiff_t rowStep = s.sy * (stride_ / static_cast<std::ptrdiff_t>(sizeof(u32)));
    const std::ptrdiff_t majorStep = s.xMajor ? s.sx : rowStep, minorStep = s.xMajor ? rowStep : s.sx;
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

void FastRaster::DashedLine(int x1, int y1, int x2, int y2, u32 colour, DashWalk& dashes) {
    const LineSteps s(x1, y1, x2, y2);
    // The pattern advances by the line's length, shared out over the steps along the major axis;
    // the stretches outside the raster are skipped in one go, to the very same phase.
    const long long step =
        s.major > 0 ? std::llround(std::hypot(s.dx, s.dy) / s.major * static_cast<double>(kFixedOne)) : 0;
    const auto [first, last] = Outside(x1, y1, x2, y2) ? std::pair{s.major + 1, s.major} : VisibleStretch(s);
    if (first > last) {
        dashes.Skip(step * s.major);
        return;
    }
    dashes.Skip(step * first);
    // A copy for the lambda: clang 14 does not capture structured bindings.
    WalkLine(s, first, last, [&, end = last](int x, int y, int i) {
        if (dashes.On() && Inside(x, y))
            Row(y)[x] = colour;
        if (i < end)
            dashes.Step(step);
    });
    dashes.Skip(step * (s.major - last));
}

void FastRaster::StrokeFigures(const RasterFigures& figures, u32 colour, DashWalk* dashes) {
    for (std::size_t f = 0; f < figures.Count(); ++f) {
        if (dashes)
            dashes->Restart();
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

} // namespace velmar::raster
