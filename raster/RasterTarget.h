// The image a device paints, as the screen rasteriser sees it: the smooth drawing switch, the
// pixels it may write directly, and the row bands a repaint may paint on several threads. A device
// offers it through DeviceContext::AsRasterTarget.
#pragma once

#include "core/Types.h"
#include "platform/DeviceContext.h"
#include "raster/EvenOddFill.h"
#include "raster/FastRaster.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace velmar::raster {

// The even-odd spans of a fill that the hidden-object pass worked out already.
struct KnownFill {
    const FillSpan* spans = nullptr;
    std::size_t count = 0;
};

class RasterTarget {
public:
    // Sixteenths of a pixel: finer than the eye sees at the edge of a smooth shape.
    static constexpr int kSmoothTraceScale = 16;

    // A target without pixels of its own: the device paints everything itself, smooth or not.
    RasterTarget() = default;
    // bits: the first pixel of row top of an image width pixels wide; the target covers rows
    // [top, top + rows), bytesPerLine apart, in the coordinates of the whole image.
    RasterTarget(u8* bits, int width, int rows, std::ptrdiff_t bytesPerLine, int top = 0);
    virtual ~RasterTarget() = default;
    RasterTarget(const RasterTarget&) = delete;
    RasterTarget& operator=(const RasterTarget&) = delete;

    // Smooth drawing: traced strokes and fills antialiased, their points finer than a pixel;
    // lines, rectangles, ellipses and inverting drawing stay whole pixels.
    void SetSmooth(bool on) { smooth_ = on; }
    bool Smooth() const { return smooth_; }
    // The points of traced strokes and fills count in 1/TraceScale() pixel (above 1 only while
    // smooth). Pen widths and dash lengths stay in pixels.
    int TraceScale() const { return smooth_ ? kSmoothTraceScale : 1; }

    // Whether fills are opaque and exactly the pixels of EvenOddSpans on a raster of width ×
    // height, so that painting may leave out what later fills paint over. While smooth, fills
    // are opaque exactly where a figure covers a pixel wholly, and the even-odd spans of the
    // figure in pixels (points divided by TraceScale) hold every such pixel.
    virtual bool ExactFills(int& width, int& height) const;
    // On such a target: a device that paints the rows [top, bottom) alone and leaves the others
    // untouched, with the same pixels there; several bands may paint at once on their own threads.
    // Null where the device cannot.
    virtual std::unique_ptr<platform::DeviceContext> BandDevice(int top, int bottom) {
        (void)top, (void)bottom;
        return nullptr;
    }

    // Direct drawing of a traced point list in a colour word; false when the target has no pixels
    // or a point lies beyond the range the rasteriser handles, and the device paints it instead.
    bool Fill(const DevicePoint* points, const u8* types, std::size_t count, u32 colour);
    // A one-pixel line along the figures, dashed when dashes is given.
    bool Stroke(const DevicePoint* points, const u8* types, std::size_t count, u32 colour, DashWalk* dashes);
    // The fill of a traced point list whose even-odd spans are known already (on an exact target):
    // whole pixels fill those runs; while smooth, the fill paints within those runs only.
    bool FillKnown(const DevicePoint* points, const u8* types, std::size_t count, const KnownFill& fill,
                   u32 colour);

    // The pixel of a colour word (red in the low byte).
    static u32 PixelColour(u32 colour) {
        return 0xFF000000u | ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    }

protected:
    // The rasteriser over the pixels; null without.
    FastRaster* Pixels() { return pixels_ ? &*pixels_ : nullptr; }
    const FastRaster* Pixels() const { return pixels_ ? &*pixels_ : nullptr; }

private:
    // Flattens the traced list into figures_ unless it is the list flattened last (a path is
    // filled and then stroked from the same list).
    void Flatten(const DevicePoint* points, const u8* types, std::size_t count);

    std::optional<FastRaster> pixels_;
    bool smooth_ = false;
    RasterFigures figures_;
    std::vector<DevicePoint> tracedPoints_;
    std::vector<u8> tracedTypes_;
    int tracedScale_ = 0;
};

} // namespace velmar::raster
