// Rendering the layers into an image the size of the drawing and saving it.
#include "qt/paint/PictureExport.h"

#include "draw/DrawObject.h"
#include "model/Document.h"
#include "platform/AddressSpace.h"
#include "qt/paint/ImageDevice.h"
#include "raster/RasterTarget.h"

#include <QBuffer>
#include <QImageWriter>
#include <cmath>

namespace velmar::platform {

namespace {

constexpr int kMarginPixels = 10;

// Screen pixels at 100 %: one point is PixelsPerPoint pixels, y pointing down.
constexpr double kScale = PixelsPerPoint;

} // namespace

bool DrawingPictureSize(Document& document, int& width, int& height) {
    Rect bounds;
    document.GetBounds(bounds, true);
    if (bounds.right < bounds.left || bounds.top < bounds.bottom)
        return false;
    const double w = std::ceil(bounds.Width() * kScale) + 2 * kMarginPixels;
    const double h = std::ceil(bounds.Height() * kScale) + 2 * kMarginPixels;
    // Written so that a size that is not a number fails as well.
    if (!(w <= kLargestPictureSide && h <= kLargestPictureSide))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool RenderDrawingPicture(Document& document, std::string& png) {
    int width = 0, height = 0;
    if (!DrawingPictureSize(document, width, height))
        return false;
    // Qt's painting and encoding cannot unwind: the pixels, about as much again for the encoder,
    // and its buffers must be at hand before it starts.
    EnsureAddressSpaceFor(u64{4} * 2 * static_cast<u64>(width) * static_cast<u64>(height) + (u64{8} << 20));
    Rect bounds;
    document.GetBounds(bounds, true);
    const Matrix view{
        kScale, 0, 0, -kScale, kMarginPixels - bounds.left * kScale, kMarginPixels + bounds.top * kScale};
    ImageDevice device(width, height);
    DeviceContext& dc = device.Begin();
    if (raster::RasterTarget* target = dc.AsRasterTarget())
        target->SetSmooth(document.Display.SmoothDisplay != 0);
    const u32 flags = 0;
    for (u32 i = 0; i < document.LayerCount(); ++i)
        DrawObject(*document.ChildAt(i), dc, view, flags, PixelsPerPoint * document.View.ZoomFactor);
    device.End();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(device.Image()))
        return false;
    png.assign(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
    return true;
}

} // namespace velmar::platform
