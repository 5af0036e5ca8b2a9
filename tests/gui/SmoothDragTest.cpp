// Drag feedback with smoothing on, through the real window: the moving objects are drawn as they
// are painted, filled and antialiased, and their old place shows what lies behind them.
#include "WindowFixture.h"

#include "app/tools/Tools.h"
#include "model/Selection.h"

#include <QTest>

namespace velmar::gui {
namespace {

class SmoothDragTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Doc().Display.SmoothDisplay = 1;
    }
    QRgb At(QPoint p) { return Canvas().Picture().pixel(p); }
};

TEST_F(SmoothDragTest, MovingShowsTheObjectItselfAndClearsItsOldPlace) {
    PathObject* square = AddRectangle(100, 400, 200, 500);
    QCoreApplication::processEvents();
    Canvas().RenderNow();
    const QPoint inside = PixelOf(150, 450);
    const QRgb fill = At(inside);
    ASSERT_NE(fill, qRgb(255, 255, 255));
    const QPoint way(200, 0);
    Press(inside);
    MoveTo(inside + way / 2);
    MoveTo(inside + way);
    // The grey fill moved along; the old place is the page behind it again.
    EXPECT_EQ(At(inside + way), fill);
    EXPECT_EQ(At(inside + QPoint(0, 10)), qRgb(255, 255, 255));
    // The edge is antialiased: some pixel across it lies between the fill and white.
    const QPoint edge = PixelOf(200, 450) + way;
    bool between = false;
    for (int dx = -2; dx <= 2; ++dx) {
        const int grey = qGray(At(edge + QPoint(dx, 0)));
        between |= grey > qGray(fill) + 5 && grey < 250 && qGray(At(edge + QPoint(dx, 0))) != 0;
    }
    EXPECT_TRUE(between);
    Release(inside + way);
    Rect box;
    square->GetBounds(box, false);
    EXPECT_GT(box.left, 150);

    // A node drag shows the path as it changes, the same way.
    Deselect(Doc(), nullptr);
    AddToSelectionForTest(square);
    SetTool(Doc(), ToolNode);
    QCoreApplication::processEvents();
    const QPoint corner = PixelOf(box.right, box.top);
    Press(corner);
    MoveTo(corner + QPoint(40, -40));
    MoveTo(corner + QPoint(80, -80));
    EXPECT_NE(At(PixelOf(box.right, box.top) + QPoint(10, -2)), qRgb(255, 255, 255)); // the grown fill
    Release(corner + QPoint(80, -80));
}

} // namespace
} // namespace velmar::gui
