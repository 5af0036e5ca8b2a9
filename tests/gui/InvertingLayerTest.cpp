// The canvas's inverting layer and the banded drawing of many objects on such a layer.
#include "WindowFixture.h"

#include "app/canvas/DrawObjectsOnLayer.h"
#include "app/canvas/View.h"
#include "draw/DrawFlags.h"
#include "draw/DrawObject.h"
#include "model/Group.h"
#include "qt/paint/QtDeviceContext.h"

#include <QPainter>

namespace velmar::gui {
namespace {

class InvertingLayerTest : public WindowTest {};

void DrawCross(platform::QtCanvas& canvas) {
    auto layer = canvas.OpenInvertingLayer();
    layer->SelectSolidPen(1, 0xFF0000);
    layer->Line(10, 20, 60, 20);
    layer->Line(30, 5, 30, 50); // crosses the first line at (30, 20)
}

TEST_F(InvertingLayerTest, OverlapsInvertOnceAndInvertingAgainRemovesTheLayer) {
    const QImage before = CanvasPicture();
    DrawCross(Canvas());
    const QImage inverted = CanvasPicture();
    for (QPoint p : {QPoint(10, 20), QPoint(30, 20), QPoint(30, 50)})
        EXPECT_EQ(inverted.pixel(p), before.pixel(p) ^ 0xFFFFFFu) << p.x() << "," << p.y();
    EXPECT_EQ(inverted.pixel(40, 40), before.pixel(40, 40));
    Canvas().InvertLastLayerAgain();
    EXPECT_EQ(CanvasPicture(), before);

    // Once the canvas is painted anew the layer belongs to an older picture: nothing changes.
    DrawCross(Canvas());
    InvalidateCanvas(true);
    const QImage repainted = CanvasPicture();
    Canvas().InvertLastLayerAgain();
    EXPECT_EQ(CanvasPicture(), repainted);
}

TEST_F(InvertingLayerTest, ABoundedLayerInvertsOnlyInsideItsBoxAndComesOffAgain) {
    const QImage before = CanvasPicture();
    DrawCross(Canvas()); // leaves painted pixels on the layer outside the box below
    Canvas().InvertLastLayerAgain();
    {
        auto layer = Canvas().OpenInvertingLayerIn(20, 10, 40, 30);
        layer->SelectSolidPen(1, 0xFF0000);
        layer->Line(0, 20, 100, 20);
    }
    const QImage inverted = CanvasPicture();
    for (int x : {20, 30, 40})
        EXPECT_EQ(inverted.pixel(x, 20), before.pixel(x, 20) ^ 0xFFFFFFu) << x;
    for (QPoint p : {QPoint(19, 20), QPoint(41, 20), QPoint(30, 5), QPoint(30, 50)})
        EXPECT_EQ(inverted.pixel(p), before.pixel(p)) << p.x() << "," << p.y();
    Canvas().InvertLastLayerAgain();
    EXPECT_EQ(CanvasPicture(), before);
}

// Enough paths for several threads, tall and short, across every band border, some of them in a
// group: the banded drawing paints exactly the pixels that drawing them one after the other paints.
TEST(DrawObjectsOnLayerTest, BandsPaintWhatDrawingInTurnPaints) {
    Document document;
    PointerArray objects;
    auto* group = new Group;
    document.AddObject(group);
    objects.Append(group);
    for (int i = 0; i < 6000; ++i) {
        auto* path = new PathObject;
        const double x = (i * 37) % 500, y = (i * 53) % 400;
        const double tall = i % 50 == 0 ? 300 : 4;
        path->MoveTo(x, y);
        path->LineTo(x + 9, y + tall);
        path->CurveTo({x + 20, y}, {x, y - tall / 2}, {x + 3, y - 2});
        path->ClosePath();
        if (i < 1000) {
            group->Insert(path, &document, false, 0, -1, 0);
        } else {
            document.AddObject(path);
            objects.Append(path);
        }
    }
    const Matrix view{1.3, 0, 0, -1.3, 10, 600};
    auto paint = [&](bool banded) {
        QImage image(700, 640, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::QtDeviceContext dc(painter);
        if (banded)
            DrawObjectsOnLayer(objects, dc, view, DrawConcept, 1.3);
        else
            for (GraphicObject* object : objects)
                DrawObject(*object, dc, view, DrawConcept, 1.3);
        painter.end();
        return image;
    };
    const QImage inTurn = paint(false);
    EXPECT_EQ(paint(true), inTurn);
}

} // namespace
} // namespace velmar::gui
