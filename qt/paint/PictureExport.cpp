// Painting the drawable objects into an image the size of the drawing, then the PNG in strips.
#include "qt/paint/PictureExport.h"

#include "app/canvas/DrawLayers.h"
#include "model/Document.h"
#include "platform/AddressSpace.h"
#include "qt/paint/PictureDrawing.h"
#include "qt/paint/QtDeviceContext.h"
#include "raster/PngEncoder.h"

#include <QImage>
#include <cmath>
#include <new>
#include <vector>

namespace velmar::platform {

static_assert(PictureOptions{}.pixelsPerPoint == PixelsPerPoint);

PictureOptions DrawingPictureOptions(const Document& document) {
    PictureOptions options;
    options.smooth = document.Display.SmoothDisplay != 0;
    return options;
}

bool DrawingPictureSize(Document& document, int& width, int& height) {
    return DrawingPictureSize(document, DrawingPictureOptions(document), width, height);
}

bool RenderDrawingPicture(Document& document, std::string& png) {
    return RenderDrawingPicture(document, DrawingPictureOptions(document), png);
}

bool DrawingPictureSize(Document& document, const PictureOptions& options, int& width, int& height) {
    Rect bounds;
    document.GetBounds(bounds, true);
    if (bounds.right < bounds.left || bounds.top < bounds.bottom)
        return false;
    const double scale = options.pixelsPerPoint;
    const double w = std::ceil(bounds.Width() * scale) + 2.0 * options.margin;
    const double h = std::ceil(bounds.Height() * scale) + 2.0 * options.margin;
    // Written so that a size that is not a number fails as well.
    if (!(w <= kLargestPictureSide && h <= kLargestPictureSide))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool RenderDrawingPicture(Document& document, const PictureOptions& options, std::string& png) {
    int width = 0, height = 0;
    if (!DrawingPictureSize(document, options, width, height))
        return false;
    // Qt's painting cannot unwind: the pixels, about as much again for the encoder, and its
    // buffers must be at hand before it starts.
    EnsureAddressSpaceFor(u64{4} * 2 * static_cast<u64>(width) * static_cast<u64>(height) + (u64{8} << 20));
    Rect bounds;
    document.GetBounds(bounds, true);
    const double scale = options.pixelsPerPoint;
    const Matrix view{
        scale, 0, 0, -scale, options.margin - bounds.left * scale, options.margin + bounds.top * scale};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    image.fill(QtDeviceContext::ToQColor(options.background));
    std::vector<GraphicObject*> objects;
    for (u32 i = 0; i < document.LayerCount(); ++i)
        CollectDrawable(*document.ChildAt(i), objects);
    PaintPicture(objects, image, view, {scale, options.smooth});
    png.clear();
    return raster::EncodePng(image.constBits(), width, height, image.bytesPerLine(), png);
}

} // namespace velmar::platform
