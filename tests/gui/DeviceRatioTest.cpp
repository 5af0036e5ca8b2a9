// The canvas at the screen's device pixel ratio (ctest runs these once more at a ratio of 2): the
// backing image has the device pixels, the drawing and the inverting layer keep to widget pixels.
#include "WindowFixture.h"

#include "app/canvas/View.h"
#include "model/Selection.h"
#include "platform/DeviceContext.h"

#include <cmath>
#include <cstdlib>

namespace velmar::gui {
namespace {

class DeviceRatioTest : public WindowTest {
protected:
    qreal Ratio() { return Canvas().devicePixelRatioF(); }
    // The first device pixel of a widget pixel.
    QPoint Device(QPoint p) {
        return QPoint(static_cast<int>(std::floor(p.x() * Ratio())),
                      static_cast<int>(std::floor(p.y() * Ratio())));
    }
};

TEST_F(DeviceRatioTest, TheBackingImageHasTheDevicePixels) {
    if (const char* scale = std::getenv("QT_SCALE_FACTOR")) {
        EXPECT_EQ(Ratio(), std::atof(scale));
    }
    const QImage& picture = Canvas().Picture();
    EXPECT_EQ(picture.devicePixelRatio(), Ratio());
    EXPECT_EQ(picture.size(), (QSizeF(Canvas().size()) * Ratio()).toSize());
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), Canvas().size());
}

TEST_F(DeviceRatioTest, TheInvertingLayerInvertsAtTheRatioAndComesOffAgain) {
    const QImage before = CanvasPicture();
    {
        auto layer = Canvas().OpenInvertingLayerIn(20, 10, 40, 30);
        layer->SelectSolidPen(1, 0xFF0000);
        layer->Line(0, 20, 100, 20);
    }
    const QImage inverted = CanvasPicture();
    for (int x : {20, 30, 40})
        EXPECT_EQ(inverted.pixel(Device({x, 20})), before.pixel(Device({x, 20})) ^ 0xFFFFFFu) << x;
    for (QPoint p : {QPoint(19, 20), QPoint(41, 20), QPoint(30, 5)})
        EXPECT_EQ(inverted.pixel(Device(p)), before.pixel(Device(p))) << p.x() << "," << p.y();
    Canvas().InvertLastLayerAgain();
    EXPECT_EQ(CanvasPicture(), before);
}

TEST_F(DeviceRatioTest, APathLandsOnTheDevicePixelsOfItsWidgetPixels) {
    const QImage before = CanvasPicture();
    PathObject* path = AddRectangle(100, 500, 200, 600);
    path->SetFill(false);
    Deselect(Doc(), nullptr);
    InvalidateCanvas(true);
    const QImage after = CanvasPicture();
    const QPoint left = PixelOf(100, 550), inside = PixelOf(150, 550), outside = PixelOf(80, 550);
    EXPECT_NE(after.pixel(Device(left)), before.pixel(Device(left)));
    EXPECT_EQ(after.pixel(Device(inside)), before.pixel(Device(inside)));
    EXPECT_EQ(after.pixel(Device(outside)), before.pixel(Device(outside)));
}

} // namespace
} // namespace velmar::gui
