// Direct rasterisation into 32-bit images (0xffRRGGBB a pixel) for the operations that dominate
// screen painting: filling traced figures (alternate rule) and one-pixel solid or dashed lines.
// The results match the painter's aliased painting: a pixel is filled when its centre lies inside, lines
// include both ends. A raster may cover a band of rows of the image only; what it draws there is exactly what
// the whole image gets in those rows, so bands can be painted side by side.
#pragma once

#include "core/Types.h"
#include "raster/EvenOddFill.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace velmar::raster {

struct LineSteps;

// Dash and gap lengths in pixels walked along a line, in 16.16 fixed point so that skipping a
// stretch gives the very phase that walking it pixel by pixel gives.
class DashWalk {
public:
    // lengths: dash, gap, dash, ... (count 2..8, each at least 1 pixel).
    DashWalk(const int* lengths, int count);
    DashWalk(const double* lengths, int count);
    void Restart() { position_ = 0, index_ = 0; }
    bool On() const { return (index_ & 1) == 0; }
    // One step of at most two pixels.
    void Step(long long distance) {
        position_ += distance;
        if (position_ >= total_)
            position_ -= total_, index_ = 0;
        while (position_ >= ends_[index_])
            ++index_;
    }
    void Skip(long long distance);

private:
    long long ends_[8] = {};
    long long total_ = 1;
    long long position_ = 0;
    int index_ = 0;
};

class FastRaster {
public:
    // bits: the first pixel of row top of an image width pixels wide; the raster covers rows
    // [top, top + rows), bytesPerLine apart. Coordinates are those of the whole image.
    FastRaster(u8* bits, int width, int rows, std::ptrdiff_t bytesPerLine, int top = 0)
        : bits_(bits), width_(width), top_(top), bottom_(top + rows), stride_(bytesPerLine) {}

    int Width() const { return width_; }
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    u8* RowBits(int y) const { return bits_ + (y - top_) * stride_; }
    std::ptrdiff_t BytesPerLine() const { return stride_; }
    // Fills the polygons together with the alternate (even-odd) rule.
    void FillEvenOdd(const RasterFigures& figures, u32 colour);
    // Fills runs of pixels that lie within the raster.
    void FillSpans(const FillSpan* spans, std::size_t count, u32 colour);
    // A one-pixel line, both end pixels included, clipped to the raster.
    void Line(int x1, int y1, int x2, int y2, u32 colour);
    // The segments of every figure as one-pixel lines; with dashes only the pixels along the
    // dashes, the pattern starting anew with each figure.
    void StrokeFigures(const RasterFigures& figures, u32 colour, DashWalk* dashes);
    // The same antialiased: a pixel the figures cover wholly is painted, an edge pixel blends by
    // the share covered; the lines are antialiased one-pixel lines. Coordinates may have
    // fractions; a band paints what the whole image gets in its rows here, too.
    // within: when given, the pixels outside these runs (row by row, left to right) are kept.
    void FillEvenOddSmooth(const RasterFigures& figures, u32 colour, const FillSpan* within = nullptr,
                           std::size_t withinCount = 0);
    // opacity (1 .. 256, 256 opaque) scales what the lines add to a pixel: a line narrower than
    // a pixel covers that share of the pixels along it.
    void StrokeFiguresSmooth(const RasterFigures& figures, u32 colour, DashWalk* dashes, int opacity = 256);

private:
    u32* Row(int y) const { return reinterpret_cast<u32*>(RowBits(y)); }
    bool Inside(int x, int y) const { return x >= 0 && y >= top_ && x < width_ && y < bottom_; }
    bool Outside(int x1, int y1, int x2, int y2) const;
    // The pixel indexes [first, last] of a line that fall within the raster (first > last: none).
    std::pair<int, int> VisibleStretch(const LineSteps& steps) const;
    void DashedLine(int x1, int y1, int x2, int y2, u32 colour, DashWalk& dashes);
    // skipStart: the pixel nearest to a was drawn by the segment before.
    void SmoothLine(RasterPoint a, RasterPoint b, u32 colour, DashWalk* dashes, bool skipStart, int opacity);

    u8* bits_;
    int width_, top_, bottom_;
    std::ptrdiff_t stride_;
    EvenOddSpans spans_;
    RasterFigures fine_;      // a smooth fill's figures on its sample grid
    std::vector<u64> counts_; // a pixel row's samples inside, a byte to a pixel; zero between fills
};

} // namespace velmar::raster
