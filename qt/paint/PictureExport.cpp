// Painting the drawable objects into an image of the layout's size, then the PNG in strips.
#include "qt/paint/PictureExport.h"

#include "app/canvas/DrawLayers.h"
#include "model/Document.h"
#include "platform/AddressSpace.h"
#include "qt/paint/OffscreenPainting.h"
#include "qt/paint/PictureDrawing.h"
#include "qt/paint/QtDeviceContext.h"
#include "raster/PngEncoder.h"

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace velmar::platform {

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;

// The drawing as it looks at the layout's resolution: pens of their true width.
QImage Paint(Document& document, const PictureLayout& layout, QColor background) {
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();
    image.fill(background);
    std::vector<GraphicObject*> objects;
    for (u32 i = 0; i < document.LayerCount(); ++i)
        CollectDrawable(*document.ChildAt(i), objects);
    PaintPicture(objects, image, layout.view, {layout.dpi / 72, document.Display.SmoothDisplay != 0});
    return image;
}

// The drawing painted on white and on black tells each pixel's cover: where they differ by d,
// the drawing lets 255 - d of the background through, and on black shows its colour times that.
QImage TransparentPicture(const QImage& onWhite, const QImage& onBlack) {
    QImage out(onWhite.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const QRgb* white = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        const QRgb* black = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
        QRgb* pixel = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int through =
                std::max({qRed(white[x]) - qRed(black[x]), qGreen(white[x]) - qGreen(black[x]),
                          qBlue(white[x]) - qBlue(black[x]), 0});
            const int alpha = 255 - through;
            auto channel = [&](int value) {
                return alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha);
            };
            pixel[x] =
                qRgba(channel(qRed(black[x])), channel(qGreen(black[x])), channel(qBlue(black[x])), alpha);
        }
    }
    return out;
}

} // namespace

bool RenderPicture(Document& document, const PictureLayout& layout, const PictureOptions& options,
                   std::string& png) {
    // Qt's painting and encoding cannot unwind: the pixels (three pictures for a transparent one),
    // about as much again for the encoder, and its buffers must be at hand before it starts.
    const u64 pictures = options.transparent ? 4 : 2;
    EnsureAddressSpaceFor(u64{4} * pictures * static_cast<u64>(layout.width) *
                              static_cast<u64>(layout.height) +
                          (u64{8} << 20));
    const QImage picture =
        options.transparent
            ? TransparentPicture(Paint(document, layout, Qt::white), Paint(document, layout, Qt::black))
            : Paint(document, layout, QtDeviceContext::ToQColor(options.background));
    raster::PngFormat format;
    format.alpha = options.transparent;
    format.dotsPerMetre = static_cast<u32>(std::lround(layout.dpi * kInchesPerMetre));
    png.clear();
    return raster::EncodePng(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                             format, png);
}

bool RenderDrawingPicture(Document& document, const PictureOptions& options, std::string& png) {
    Rect box;
    PictureLayout layout;
    std::string problem;
    return PictureBox(document, options.area, box) && LayOutPicture(box, options, layout, problem) &&
           RenderPicture(document, layout, options, png);
}

bool QtPictureRenderer::RenderPng(Document& document, const PictureLayout& layout,
                                  const PictureOptions& options, std::string& png) {
    if (!QGuiApplication::instance())
        EnsureOffscreenPainting();
    return RenderPicture(document, layout, options, png);
}

void InstallQtPictureRenderer() {
    static QtPictureRenderer renderer;
    SetPictureRenderer(&renderer);
}

} // namespace velmar::platform
