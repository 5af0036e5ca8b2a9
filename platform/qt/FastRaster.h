// Direct rasterisation into 32-bit images for the two operations that dominate screen painting:
// filling traced figures (alternate rule) and one-pixel solid lines. The results match Qt's
// aliased painting: a pixel is filled when its centre lies inside, lines include both ends.
#pragma once

#include "core/Types.h"
#include "platform/DeviceContext.h"

#include <QImage>
#include <vector>

namespace velmar::platform {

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

// The figures of a traced point list, Béziers flattened finely enough for whole pixels; a closed
// figure ends with its first point again.
void FlattenTrace(const DevicePoint* points, const u8* types, std::size_t count, RasterFigures& figures);

// Whether every point lies within the range the direct rasteriser handles (larger coordinates,
// from extreme zooms, go through the painter).
bool WithinFastRange(const DevicePoint* points, std::size_t count);

class FastRaster {
public:
    // bits: the first pixel of an image of width × height 32-bit pixels, bytesPerLine apart.
    FastRaster(uchar* bits, int width, int height, qsizetype bytesPerLine)
        : bits_(bits), width_(width), height_(height), stride_(bytesPerLine) {}

    // Fills the polygons together with the alternate (even-odd) rule.
    void FillEvenOdd(const RasterFigures& figures, QRgb colour);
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
    std::vector<u8> flags_;
};

} // namespace velmar::platform
