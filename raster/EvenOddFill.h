// Even-odd filling as whole-pixel row spans, shared by the direct rasteriser and by painters that
// must know exactly which pixels a fill covers. A pixel is filled when its centre lies inside.
#pragma once

#include "core/Types.h"
#include "platform/DeviceContext.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace velmar::raster {

using platform::DevicePoint;

// A run of filled pixels [begin, end) of row y.
struct FillSpan {
    int y, begin, end;
};

struct RasterPoint {
    double x, y;
};

// Figures as one point list and the index where each figure starts (kept between uses, so
// flattening allocates nothing once the lists are large enough).
struct RasterFigures {
    std::vector<RasterPoint> points;
    std::vector<std::size_t> starts;
    std::size_t Count() const { return starts.size(); }
    std::size_t Begin(std::size_t figure) const { return starts[figure]; }
    std::size_t End(std::size_t figure) const {
        return figure + 1 < starts.size() ? starts[figure + 1] : points.size();
    }
};

// The figures of a traced point list in pixels, Béziers flattened finely enough for whole pixels;
// a closed figure ends with its first point again. The points count in 1/traceScale pixel.
void FlattenTrace(const DevicePoint* points, const u8* types, std::size_t count, RasterFigures& figures,
                  int traceScale = 1);

// Appends the flattened cubic Bézier curve from p0 (not appended) through p1, p2 to p3, finely
// enough for whole pixels.
void AppendBezier(RasterPoint p0, RasterPoint p1, RasterPoint p2, RasterPoint p3,
                  std::vector<RasterPoint>& out);

// Whether every point (in 1/traceScale pixel) lies within the range the direct rasteriser
// handles (larger coordinates, from extreme zooms, go through the painter).
bool WithinFastRange(const DevicePoint* points, std::size_t count, int traceScale = 1);

// ceil for coordinates well inside the int range, without a library call.
inline int CeilInt(double v) {
    const int i = static_cast<int>(v);
    return i < v ? i + 1 : i;
}

class EvenOddSpans {
public:
    // Calls emit(y, begin, end) for every run of filled pixels [begin, end) of row y within the
    // columns [0, width) and the rows [top, bottom), rows top to bottom. The runs of a row do not
    // depend on the rows asked for.
    template <class Emit> void Run(const RasterFigures& figures, int width, int top, int bottom, Emit emit);
    // The same rows as bits: calls visit(y, first, bits, words) for every row y that may hold a
    // run, where bit i of bits[0 .. words) tells whether the pixel first + i is filled. first is
    // a multiple of 64 (not negative); the bits of pixels outside the runs Run gives are clear.
    template <class Visit>
    void InsideRows(const RasterFigures& figures, int width, int top, int bottom, Visit visit);

private:
    // The box of rows [y0, y1) and columns [x0, x0 + w) the figures may fill within the raster;
    // false when empty.
    bool Box(const RasterFigures& figures, int width, int top, int bottom, int& x0, int& y0, int& w,
             int& y1) const;
    // Sets flags_ to the toggles of the figures' edges over the box, rows of rowWords words.
    void Toggle(const RasterFigures& figures, int x0, int y0, int w, int y1, int rowWords);

    std::vector<u64> flags_, aligned_;
};

// The even-odd state of every flag of a row: a prefix xor of the toggles, carried on from word
// to word.
inline u64 PrefixXor(u64 bits, u64& carry) {
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    bits ^= bits << 16;
    bits ^= bits << 32;
    bits ^= carry;
    carry = bits & (u64{1} << 63) ? ~u64{0} : 0;
    return bits;
}

inline bool EvenOddSpans::Box(const RasterFigures& figures, int width, int top, int bottom, int& x0, int& y0,
                              int& w, int& y1) const {
    double left = 1e300, right = -1e300, upper = 1e300, lower = -1e300;
    for (const RasterPoint& p : figures.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        upper = std::min(upper, p.y);
        lower = std::max(lower, p.y);
    }
    x0 = std::max(0, CeilInt(left - 0.5));
    const int x1 = std::min(width, CeilInt(right - 0.5)); // first column not filled
    y0 = std::max(top, CeilInt(upper - 0.5));
    y1 = std::min(bottom, CeilInt(lower - 0.5)); // first row not filled
    w = x1 - x0;
    return x0 < x1 && y0 < y1;
}

inline void EvenOddSpans::Toggle(const RasterFigures& figures, int x0, int y0, int w, int y1, int rowWords) {
    // Edge flags: every edge toggles a flag at the first pixel, per scanline, whose centre lies
    // right of it; a sweep along each row then fills where an odd number of toggles was passed.
    // No sorting and few branches, which matters for the many small figures of a drawing.
    // One flag bit per column plus one for toggles right of the box, rows of whole words.
    flags_.assign(static_cast<std::size_t>(rowWords) * (y1 - y0), 0);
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
            const int edgeFirst = CeilInt(a.y - 0.5);
            const int first = std::max(y0, edgeFirst);
            const int last = std::min(y1, CeilInt(b.y - 0.5));
            if (first >= last)
                continue;
            // x - 0.5 - x0 in 16.16 fixed point, so the column is an integer ceiling. Stepping
            // starts at the edge's own first row, so a row's columns are the same whichever rows
            // are asked for.
            const double step = (b.x - a.x) / (b.y - a.y);
            const double x = a.x + (edgeFirst + 0.5 - a.y) * step - 0.5 - x0;
            const long long fixedStep = static_cast<long long>(step * 65536.0);
            long long fixed = static_cast<long long>(x * 65536.0) + fixedStep * (first - edgeFirst);
            u64* flag = &flags_[static_cast<std::size_t>(first - y0) * rowWords];
            for (int y = first; y < last; ++y, fixed += fixedStep, flag += rowWords) {
                long long column = (fixed + 65535) >> 16;
                column = column < 0 ? 0 : (column > w ? w : column);
                flag[column >> 6] ^= u64{1} << (column & 63);
            }
        }
    }
}

template <class Emit>
void EvenOddSpans::Run(const RasterFigures& figures, int width, int top, int bottom, Emit emit) {
    int x0 = 0, y0 = 0, w = 0, y1 = 0;
    if (!Box(figures, width, top, bottom, x0, y0, w, y1))
        return;
    const int rowWords = (w + 1 + 63) / 64;
    Toggle(figures, x0, y0, w, y1, rowWords);
    for (int y = y0; y < y1; ++y) {
        const u64* flag = &flags_[static_cast<std::size_t>(y - y0) * rowWords];
        // A pixel is filled where the toggles up to it are odd: a prefix xor along the row, whose
        // changes are the ends of the runs.
        int start = -1;
        u64 carry = 0;
        for (int word = 0; word < rowWords; ++word) {
            const u64 inside = PrefixXor(flag[word], carry);
            for (u64 changes = inside ^ ((inside << 1) | (start >= 0 ? 1 : 0)); changes != 0;
                 changes &= changes - 1) {
                const int x = std::min(w, word * 64 + __builtin_ctzll(changes));
                if (start < 0) {
                    start = x;
                } else {
                    if (x > start)
                        emit(y, x0 + start, x0 + x);
                    start = -1;
                }
            }
        }
        if (start >= 0 && w > start)
            emit(y, x0 + start, x0 + w);
    }
}

template <class Visit>
void EvenOddSpans::InsideRows(const RasterFigures& figures, int width, int top, int bottom, Visit visit) {
    int x0 = 0, y0 = 0, w = 0, y1 = 0;
    if (!Box(figures, width, top, bottom, x0, y0, w, y1))
        return;
    const int rowWords = (w + 1 + 63) / 64;
    Toggle(figures, x0, y0, w, y1, rowWords);
    // The bits move up by x0's offset in its word, so that they start at a multiple of 64; the
    // columns from w on are beyond the runs.
    const int shift = x0 & 63;
    const int words = (shift + w + 63) / 64;
    aligned_.resize(static_cast<std::size_t>(words));
    for (int y = y0; y < y1; ++y) {
        const u64* flag = &flags_[static_cast<std::size_t>(y - y0) * rowWords];
        u64 carry = 0, below = 0;
        for (int word = 0; word < words; ++word) {
            const u64 inside = word < rowWords ? PrefixXor(flag[word], carry) : 0;
            aligned_[word] = shift == 0 ? inside : (inside << shift) | below;
            below = shift == 0 ? 0 : inside >> (64 - shift);
        }
        const int end = shift + w; // the first bit beyond
        if (end % 64 != 0)
            aligned_[words - 1] &= ~u64{0} >> (64 - end % 64);
        visit(y, x0 - shift, static_cast<const u64*>(aligned_.data()), words);
    }
}

} // namespace velmar::raster
