// Direct rasterisation into 32-bit images for the two operations that dominate screen painting:
// filling traced figures (alternate rule) and one-pixel solid lines. The results match Qt's
// aliased painting: a pixel is filled when its centre lies inside, lines include both ends.
#pragma once

#include "core/Types.h"
#include "platform/EvenOddFill.h"

#include <QImage>
#include <vector>

namespace velmar::platform {

class FastRaster {
public:
    // bits: the first pixel of an image of width × height 32-bit pixels, bytesPerLine apart.
    FastRaster(uchar* bits, int width, int height, qsizetype bytesPerLine)
        : bits_(bits), width_(width), height_(height), stride_(bytesPerLine) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Fills the polygons together with the alternate (even-odd) rule.
    void FillEvenOdd(const RasterFigures& figures, QRgb colour);
    // Fills runs of pixels that lie within the image.
    void FillSpans(const FillSpan* spans, std::size_t count, QRgb colour);
    // A one-pixel line, both end pixels included, clipped to the image.
    void Line(int x1, int y1, int x2, int y2, QRgb colour);

private:
    void Plot(int x, int y, QRgb colour) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = colour;
    }

    uchar* bits_;
    int width_, height_;
    qsizetype stride_;
    EvenOddSpans spans_;
};

} // namespace velmar::platform
