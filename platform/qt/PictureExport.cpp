// Rendering the layers into an image the size of the drawing and saving it.
#include "platform/qt/PictureExport.h"

#include "model/Document.h"
#include "platform/qt/ImageDevice.h"

#include <QImageWriter>
#include <cmath>

namespace velmar::platform {

namespace {

constexpr int kMarginPixels = 10;
constexpr double kLargestSide = 20000; // pixels

} // namespace

bool WriteDrawingPicture(Document& document, const char* path) {
    Rect bounds;
    document.GetBounds(bounds, true);
    if (bounds.right < bounds.left || bounds.top < bounds.bottom)
        return false;
    // Screen pixels at 100 %: one point is PixelsPerPoint pixels, y pointing down.
    const double scale = PixelsPerPoint;
    const double width = std::ceil(bounds.Width() * scale) + 2 * kMarginPixels;
    const double height = std::ceil(bounds.Height() * scale) + 2 * kMarginPixels;
    if (width > kLargestSide || height > kLargestSide)
        return false;
    const Matrix view{
        scale, 0, 0, -scale, kMarginPixels - bounds.left * scale, kMarginPixels + bounds.top * scale};
    ImageDevice device(static_cast<int>(width), static_cast<int>(height));
    DeviceContext& dc = device.Begin();
    const u32 flags = 0;
    for (u32 i = 0; i < document.LayerCount(); ++i)
        document.ChildAt(i)->Draw(dc, view, flags);
    device.End();
    QImageWriter writer(QString::fromUtf8(path), "png");
    return writer.write(device.Image());
}

} // namespace velmar::platform
