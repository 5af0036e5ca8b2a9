// Leaving out the paths that later fills hide, or that lie off the canvas, keeps every pixel.
#include "app/canvas/PaintCanvas.h"
#include "app/canvas/View.h"
#include "qt/paint/ImageDevice.h"
#include "qt/paint/QtDeviceContext.h"
#include "raster/RasterTarget.h"
#include "support/LargeDrawing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <string>

namespace velmar {
namespace {

// The same pixels drawn directly, but without telling the painting it may leave anything out.
class EveryPathTarget : public raster::RasterTarget {
public:
    using RasterTarget::RasterTarget;
    // The answer false withdraws the promise on which leaving out hidden paths rests. The two
    // reference arguments are not written.
    bool ExactFills(int&, int&) const override { return false; }
};

class EveryPathContext : public platform::QtDeviceContext {
public:
    // The painter must be painting on this same image: what goes through Qt and what the target
    // writes straight into the bits then meet in one picture.
    EveryPathContext(QPainter& painter, QImage& image)
        : QtDeviceContext(painter),
          target_(image.bits(), image.width(), image.height(), image.bytesPerLine()) {}
    raster::RasterTarget* AsRasterTarget() override { return &target_; }

private:
    EveryPathTarget target_;
};

QImage PaintEverything(Document& document, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    EveryPathContext dc(painter, image);
    PaintCanvas(document, dc, width, height);
    return image;
}

// The device ends with this function, so the picture is returned as a deep copy that no longer
// depends on it.
QImage PaintLeavingOut(Document& document, int width, int height) {
    platform::ImageDevice device(width, height);
    PaintCanvas(document, device.Begin(), width, height);
    device.End();
    return device.Image().copy();
}

struct Scene {
    const char* name;
    double zoom; // 0: the default view
    bool conceptDisplay;
    bool select;
};

TEST(HiddenPaths, RepaintMatchesDrawingEveryPath) {
    const Scene scenes[] = {
        {"default view", 0, false, false},  {"zoomed in, wide pens, much off the canvas", 4, false, false},
        {"zoomed out", 0.2, false, false},  {"concept display", 0, true, false},
        {"selected paths", 0, false, true},
    };
    for (const Scene& scene : scenes)
        for (bool smooth : {false, true}) {
            SCOPED_TRACE(std::string(scene.name) + (smooth ? ", smooth" : ", whole pixels"));
            Document document;
            document.Display.SmoothDisplay = smooth;
            bench::LargeDrawingShape shape;
            // Enough paths for many of them to lie beneath later fills, which is the case the
            // comparison is about.
            shape.paths = 6000;
            shape.layers = 3;
            bench::BuildLargeDrawing(document, shape);
            // Zoom 0 leaves the new document's own view untouched.
            if (scene.zoom > 0)
                SetZoom(document, scene.zoom, 0, 0);
            document.SetConceptMode(scene.conceptDisplay);
            if (scene.select) {
                auto* layer = static_cast<Group*>(document.ChildAt(0));
                // Selects children 0, 7, 14 and so on of the first layer only, so selected and
                // unselected paths are mixed in one picture.
                for (u32 i = 0; i < layer->ChildCount(); i += 7)
                    layer->ChildAt(i)->SetSelected(true);
            }
            // Both pictures come from the same document at the same size and differ only in
            // whether paths may be left out.
            const QImage expected = PaintEverything(document, 640, 480);
            const QImage actual = PaintLeavingOut(document, 640, 480);
            int differing = 0;
            for (int y = 0; y < expected.height(); ++y)
                for (int x = 0; x < expected.width(); ++x)
                    differing += expected.pixel(x, y) != actual.pixel(x, y);
            EXPECT_EQ(differing, 0);
        }
}

TEST(HiddenPaths, FarCoordinatesPaintWhereTheyCrossTheCanvas) {
    Document document;
    Layer* layer = document.NewLayer("Ebene", "EVP");
    const double y = 400;
    // The value serves as flag and as offset: 0 gives a solid line at y = 400, 1 a dashed one at y
    // = 450.
    for (const double dash : {0.0, 1.0}) {
        auto* line = new PathObject();
        // Coordinates of this size fit no integer pixel type, and the product of two of them
        // overflows even a double. The line still has to appear where it crosses the canvas.
        line->MoveTo(-1e300, y + 50 * dash);
        line->LineTo(1e300, y + 50 * dash);
        line->SetFill(false);
        if (dash > 0)
            line->SetDashPattern(0x0203);
        layer->Insert(line, &document, false, 0, -1, 0);
    }
    // A closed figure whose three corners all lie far outside, in different directions, so its
    // edges have to be cut down to the canvas as well.
    auto* wild = new PathObject();
    wild->MoveTo(1e300, -1e300);
    wild->LineTo(-1e300, 5);
    wild->LineTo(3, 1e300);
    wild->ClosePath();
    layer->Insert(wild, &document, false, 0, -1, 0);
    platform::ImageDevice device(640, 480);
    PaintCanvas(document, device.Begin(), 640, 480);
    device.End();
    // Asks the view for the solid line's pixel row instead of assuming one. The columns checked
    // lie near both edges and in the middle, so a line cut short at either end is noticed.
    const int row = DocumentToPixel(document, {0, y}).y;
    for (const int x : {2, 320, 637})
        EXPECT_NE(device.Image().pixel(x, row), qRgb(255, 255, 255)) << x;
}

} // namespace
} // namespace velmar
