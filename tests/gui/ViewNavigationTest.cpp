// The canvas scrollbars and "Ganze Seite" through the real window.
#include "WindowFixture.h"

#include "app/canvas/View.h"
#include "app/commands/CommandId.h"
#include "app/tools/Tools.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>

namespace velmar::gui {
namespace {

class ViewNavigationTest : public WindowTest {
protected:
    void Settle() {
        QCoreApplication::processEvents();
        Canvas().RenderNow();
    }
    QScrollBar& Horizontal() { return Window().HorizontalScrollBar(); }
    QScrollBar& Vertical() { return Window().VerticalScrollBar(); }
    double Dx() { return Doc().View.ViewMatrix.dx; }
    double Dy() { return Doc().View.ViewMatrix.dy; }
};

TEST_F(ViewNavigationTest, ScrollbarsFollowTheViewAndMoveIt) {
    // At 150 % the A4 page is about 1574 × 2228 pixels, larger than the canvas.
    SetZoom(Doc(), 1.5, 0, 0);
    InvalidateCanvas(true);
    Settle();
    // The bars stand where the view is and cover the page with a margin.
    EXPECT_EQ(Horizontal().value(), -static_cast<int>(Dx()));
    EXPECT_EQ(Vertical().value(), -static_cast<int>(Dy()));
    const double s = PixelsPerPoint * 1.5;
    EXPECT_LE(Horizontal().minimum(), -100);
    EXPECT_GE(Horizontal().maximum() + Horizontal().pageStep(), static_cast<int>(595 * s) + 100);
    EXPECT_LE(Vertical().minimum(), -static_cast<int>(842 * s) - 100);
    EXPECT_EQ(Horizontal().pageStep(), Canvas().width());
    EXPECT_EQ(Vertical().pageStep(), Canvas().height());

    // The scroll tool drags the view by (40, -30) pixels: the bars follow.
    const int h = Horizontal().value(), v = Vertical().value();
    SetTool(Doc(), ToolScroll);
    Press({300, 300});
    MoveTo({340, 270});
    Release({340, 270});
    Settle();
    EXPECT_EQ(Horizontal().value(), h - 40);
    EXPECT_EQ(Vertical().value(), v + 30);

    // The wheel scrolls one step down the page.
    QWheelEvent wheel(QPointF(300, 300), Canvas().mapToGlobal(QPointF(300, 300)), {}, QPoint(0, -120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Canvas(), &wheel);
    Settle();
    EXPECT_EQ(Vertical().value(), v + 30 + kWheelStepPixels);

    // Moving a bar moves the view: the document point under a pixel shifts by the same amount.
    const Point before = PixelToDocument(Doc(), 200, 200);
    ASSERT_GT(Horizontal().maximum() - Horizontal().value(), 88);
    ASSERT_GT(Vertical().value() - Vertical().minimum(), 44);
    Horizontal().setValue(Horizontal().value() + 88);
    Vertical().setValue(Vertical().value() - 44);
    Settle();
    const Point after = PixelToDocument(Doc(), 200, 200);
    EXPECT_NEAR((after.x - before.x) * s, 88, 1e-6);
    EXPECT_NEAR((after.y - before.y) * s, 44, 1e-6);
    EXPECT_EQ(Horizontal().value(), -static_cast<int>(Dx()));
}

TEST_F(ViewNavigationTest, ScrollbarRangeReachesADrawingBeyondThePage) {
    AddRectangle(2000, -1500, 2100, -1400);
    Settle();
    const double s = PixelsPerPoint * 0.5;
    EXPECT_GE(Horizontal().maximum() + Horizontal().pageStep(), static_cast<int>(2100 * s));
    EXPECT_GE(Vertical().maximum() + Vertical().pageStep(), static_cast<int>(1500 * s));
}

TEST_F(ViewNavigationTest, WholePageFitsThePageAndTheDrawingAtTheLargestZoomThatFits) {
    QAction* fit = Window().ActionFor(ToInt(CommandId::FitPage));
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->text().toStdString(), "&Ganze Seite\tStrg+0");
    SetZoom(Doc(), 4, 0, 0);
    Settle();

    QTest::keyClick(&Canvas(), Qt::Key_0, Qt::ControlModifier);
    Settle();
    // The page is taller than wide for the canvas: it fills the height but for the margins.
    const QPoint bottomLeft = PixelOf(0, 0), topRight = PixelOf(595, 842);
    EXPECT_GE(bottomLeft.x(), 0);
    EXPECT_LT(topRight.x(), Canvas().width());
    EXPECT_NEAR(topRight.y(), 20, 2);
    EXPECT_NEAR(Canvas().height() - bottomLeft.y(), 20, 2);
    // Centred: the margins left and right agree within a pixel.
    EXPECT_NEAR(bottomLeft.x(), Canvas().width() - topRight.x(), 2);
    // The zoom keys go on from there to the steps of the table.
    const double fitted = Doc().View.ZoomFactor;
    QTest::keyClick(&Canvas(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Doc().View.ZoomFactor, fitted < 0.5 ? 0.5 : 0.75);

    // A drawing reaching far right of the page is taken in, too, now by its width.
    AddRectangle(1500, 100, 1600, 200);
    Command(ToInt(CommandId::FitPage));
    Settle();
    EXPECT_NEAR(PixelOf(0, 0).x(), 20, 2);
    EXPECT_NEAR(Canvas().width() - PixelOf(1600, 200).x(), 20, 2);
}

} // namespace
} // namespace velmar::gui
