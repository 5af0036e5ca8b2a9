// Antialiased filling and hairlines of the direct rasteriser. A fill samples a grid of 8 × 4
// points in every pixel, by the even-odd spans of the figure on that finer grid, so a pixel that
// the figure covers wholly is painted opaque and an edge pixel blends by its share. Hairlines are one pixel
// wide and centred on the line, as the whole-pixel lines are (integer coordinates are pixel
// centres for lines): each step along the major axis shares its pixel between the two pixels
// nearest to the line.
#include "raster/FastRaster.h"

#include <algorithm>
#include <cmath>

namespace velmar::raster {

namespace {

constexpr int kSubRows = 4;                 // sample rows to a pixel
constexpr int kAcross = 8;                  // samples to a pixel along a row
constexpr int kOpaque = kAcross * kSubRows; // the samples of a pixel
constexpr long long kFixedOne = 65536;

// The colour blended over a pixel with alpha in 0 .. 256: old + (colour - old)·alpha / 256 rounded
// down in every channel, which is (old·(256 - alpha) + colour·alpha) / 256; red and blue are
// worked out together in one word, their sums being below 2^16.
inline void Blend(u32& pixel, u32 colour, int alpha) {
    if (alpha <= 0)
        return;
    if (alpha >= 256) {
        pixel = colour;
        return;
    }
    const u32 keep = 256 - static_cast<u32>(alpha), take = static_cast<u32>(alpha);
    const u32 old = pixel;
    const u32 redBlue = (((old & 0xFF00FF) * keep + (colour & 0xFF00FF) * take) >> 8) & 0xFF00FF;
    const u32 green = (((old & 0xFF00) * keep + (colour & 0xFF00) * take) >> 8) & 0xFF00;
    pixel = 0xFF000000 | redBlue | green;
}

inline int FloorInt(double v) {
    const int i = static_cast<int>(v);
    return i > v ? i - 1 : i;
}

// The number of bits set in each byte of bits.
inline u64 BitsPerByte(u64 bits) {
    bits -= (bits >> 1) & 0x5555555555555555ull;
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    return (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
}

} // namespace

void FastRaster::FillEvenOddSmooth(const RasterFigures& figures, u32 colour, const FillSpan* within,
                                   std::size_t withinCount) {
    // The figures on a grid kAcross times finer across and kSubRows times finer down, filled
    // with the even-odd rule there; each pixel counts its samples inside. A sample row comes as
    // bits from a multiple of 64 samples on, so each byte holds the samples of one pixel: the
    // counts of a pixel row add up byte by byte (at most kOpaque each), eight pixels to a word.
    static_assert(kAcross == 8 && kOpaque < 256);
    fine_.starts = figures.starts;
    fine_.points.resize(figures.points.size());
    for (std::size_t i = 0; i < figures.points.size(); ++i)
        fine_.points[i] = {figures.points[i].x * kAcross, figures.points[i].y * kSubRows};
    const FillSpan* allowed = within;
    const FillSpan* allowedEnd = within + withinCount;
    int row = top_ - 1;            // the pixel row being gathered
    int firstPixel = 0, words = 0; // where its counts start, and their words
    auto composite = [&] {
        if (words == 0)
            return;
        u32* pixels = Row(row);
        auto paint = [&](int from, int to) {
            const int begin = std::max(from, firstPixel), end = std::min(to, firstPixel + words * 8);
            for (int x = begin; x < end;) {
                const int offset = x - firstPixel;
                const u64 counts = counts_[offset / 8] >> (8 * (offset % 8));
                if (counts == 0) { // nothing more in this word
                    x = firstPixel + (offset / 8 + 1) * 8;
                    continue;
                }
                const int c = static_cast<int>(counts & 0xFF);
                if (c >= kOpaque)
                    pixels[x] = colour;
                else if (c > 0)
                    Blend(pixels[x], colour, c * 256 / kOpaque);
                ++x;
            }
        };
        if (!within) {
            paint(0, width_);
        } else {
            while (allowed < allowedEnd && allowed->y < row)
                ++allowed;
            for (const FillSpan* span = allowed; span < allowedEnd && span->y == row; ++span)
                paint(span->begin, span->end);
        }
        std::fill(counts_.begin(), counts_.begin() + words, 0);
        words = 0;
    };
    // Only the rows that hold a run to paint.
    int first = top_, last = bottom_;
    if (within) {
        if (withinCount == 0)
            return;
        first = std::max(first, within[0].y);
        last = std::min(last, within[withinCount - 1].y + 1);
    }
    spans_.InsideRows(fine_, width_ * kAcross, first * kSubRows, last * kSubRows,
                      [&](int y, int firstSample, const u64* bits, int count) {
                          const int pixelRow = y / kSubRows; // rows are not negative here
                          if (pixelRow != row) {
                              composite();
                              row = pixelRow;
                          }
                          // Every row of a figure starts at the same sample.
                          firstPixel = firstSample / kAcross;
                          if (counts_.size() < static_cast<std::size_t>(count))
                              counts_.resize(static_cast<std::size_t>(count), 0);
                          words = count;
                          for (int i = 0; i < count; ++i)
                              counts_[i] += BitsPerByte(bits[i]);
                      });
    composite();
}

void FastRaster::SmoothLine(RasterPoint a, RasterPoint b, u32 colour, DashWalk* dashes, bool skipStart,
                            int opacity) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const bool xMajor = std::fabs(dx) >= std::fabs(dy);
    // Along the major axis from the pixel nearest to a to the one nearest to b.
    const double from = xMajor ? a.x : a.y, to = xMajor ? b.x : b.y;
    const int first = FloorInt(from + 0.5), last = FloorInt(to + 0.5);
    const int direction = last >= first ? 1 : -1;
    const int steps = (last - first) * direction;
    // The minor coordinate at step i: minorAtFirst + i·perStep.
    const double slope = (xMajor ? dy : dx) / (to != from ? to - from : 1.0);
    const double minorAtFirst = (xMajor ? a.y : a.x) + (first - from) * slope;
    const double perStep = slope * direction;
    const long long dashStep =
        dashes && steps > 0 ? std::llround(std::hypot(dx, dy) / steps * static_cast<double>(kFixedOne)) : 0;
    // The steps that reach the raster: the major coordinate within it, the minor one within a pixel.
    const int majorLow = xMajor ? 0 : top_, majorHigh = xMajor ? width_ - 1 : bottom_ - 1;
    const double minorLow = (xMajor ? top_ : 0) - 1, minorHigh = xMajor ? bottom_ : width_;
    double start = skipStart ? 1 : 0, stop = steps;
    start = std::max(start, static_cast<double>(direction > 0 ? majorLow - first : first - majorHigh));
    stop = std::min(stop, static_cast<double>(direction > 0 ? majorHigh - first : first - majorLow));
    if (perStep != 0) {
        const double at1 = (minorLow - minorAtFirst) / perStep, at2 = (minorHigh - minorAtFirst) / perStep;
        start = std::max(start, std::floor(std::min(at1, at2)));
        stop = std::min(stop, std::ceil(std::max(at1, at2)));
    } else if (minorAtFirst < minorLow || minorAtFirst > minorHigh) {
        stop = start - 1;
    }
    if (start > stop) {
        if (dashes)
            dashes->Skip(dashStep * steps);
        return;
    }
    const int begin = static_cast<int>(start), end = static_cast<int>(stop);
    if (dashes)
        dashes->Skip(dashStep * begin);
    for (int i = begin; i <= end; ++i) {
        const bool on = !dashes || dashes->On();
        if (dashes && i < steps)
            dashes->Step(dashStep);
        if (!on)
            continue;
        const int major = first + i * direction; // within the raster, by the stretch above
        const double minor = minorAtFirst + i * perStep;
        const int low = FloorInt(minor);
        const int share = static_cast<int>((minor - low) * 256 + 0.5);
        if (xMajor) {
            if (low >= top_ && low < bottom_)
                Blend(Row(low)[major], colour, ((256 - share) * opacity) >> 8);
            if (low + 1 >= top_ && low + 1 < bottom_ && share > 0)
                Blend(Row(low + 1)[major], colour, (share * opacity) >> 8);
        } else {
            u32* pixels = Row(major);
            if (low >= 0 && low < width_)
                Blend(pixels[low], colour, ((256 - share) * opacity) >> 8);
            if (low + 1 >= 0 && low + 1 < width_ && share > 0)
                Blend(pixels[low + 1], colour, (share * opacity) >> 8);
        }
    }
    if (dashes)
        dashes->Skip(dashStep * (steps - std::min(end + 1, steps)));
}

void FastRaster::StrokeFiguresSmooth(const RasterFigures& figures, u32 colour, DashWalk* dashes,
                                     int opacity) {
    for (std::size_t f = 0; f < figures.Count(); ++f) {
        if (dashes)
            dashes->Restart();
        for (std::size_t i = figures.Begin(f) + 1; i < figures.End(f); ++i) {
            // The pixel where two segments meet is drawn once, by the first of them.
            SmoothLine(figures.points[i - 1], figures.points[i], colour, dashes, i > figures.Begin(f) + 1,
                       opacity);
        }
    }
}

} // namespace velmar::raster
