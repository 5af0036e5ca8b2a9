// The select, zoom and scroll tools through real mouse and key input, and the status fields.
#include "Fakes.h"
#include "WindowFixture.h"

#include "app/Palette.h"
#include "app/StatusBar.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/tools/Tools.h"
#include "editing/SelectionBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

namespace velmar::gui {
namespace {

// Drives the real window with synthetic mouse, key, wheel and timer events, then compares the
// document's selection, tool state and view matrix with what the palette and status bar show.
// Positions go in as document points through PixelOf or as plain canvas pixels, and
// PixelToDocument leads back. Document and view are shared state that the base fixture resets
// before each test, so a test begins at 50 % zoom with the select tool. Where a click depends on
// the selection box or its handles, Settle has to run first.
class ToolsTest : public WindowTest {
protected:
    void Settle() {
        // Pending events go first, so that the forced paint sees their outcome.
        QCoreApplication::processEvents();
        Canvas().RenderNow(); // the paint recomputes the selection box, as on screen
    }
    void ClickPaletteButton(int id) {
        for (auto* button : Window().PaletteWidget().findChildren<QAbstractButton*>())
            if (button->property("controlId").toInt() == id)
                button->click();
    }
    QAbstractButton& ToolButton(int id) {
        auto* button =
            qobject_cast<QAbstractButton*>(platform::QtDialogControls(&Window().PaletteWidget()).Find(id));
        EXPECT_NE(button, nullptr) << id;
        return *button;
    }
    bool IsSelected(GraphicObject* object) { return object->IsSelected() != 0; }
};

TEST_F(ToolsTest, ClickShiftClickAndRubberBandSelect) {
    // The outline has five nodes, one move and four lines back to the start, which is where the 5
    // in the status text below comes from.
    PathObject* a = AddRectangle(100, 500, 150, 550);
    PathObject* b = AddRectangle(200, 500, 250, 550);
    Settle();
    Click(PixelOf(100, 525)); // on the left edge of a
    EXPECT_TRUE(IsSelected(a));
    EXPECT_FALSE(IsSelected(b));
    EXPECT_EQ(StatusField(kStatusMessageField), "Pfad mit 5 Knoten");

    Settle();
    Click(PixelOf(200, 525), Qt::ShiftModifier);
    EXPECT_TRUE(IsSelected(a));
    EXPECT_TRUE(IsSelected(b));
    EXPECT_EQ(StatusField(kStatusMessageField), "Auswahl mit 2 Objekten");
    Settle();
    // A second Shift-click on a selected object takes it out again and leaves the others alone.
    Click(PixelOf(200, 525), Qt::ShiftModifier);
    EXPECT_FALSE(IsSelected(b));

    // Empty canvas clears the selection; a band around b alone selects it.
    Settle();
    // (190, 490) lies 10 points outside b's corner. The selection must be empty right after the
    // press, before any band is drawn.
    Press(PixelOf(190, 490));
    EXPECT_EQ(Doc().Selection.Count(), 0u);
    MoveTo(PixelOf(220, 520));
    // The band now spans 190 to 260 by 490 to 560 and encloses b (200 to 250 by 500 to 550), while
    // a ends at x 150 and stays outside.
    MoveTo(PixelOf(260, 560));
    Release(PixelOf(260, 560));
    EXPECT_FALSE(IsSelected(a));
    EXPECT_TRUE(IsSelected(b));
}

TEST_F(ToolsTest, CornerHandleDragScalesTheSelection) {
    PathObject* rect = AddRectangle(100, 500, 200, 600);
    // No click selects the rectangle here: it is still selected from being added, and the paint
    // gives it the handles that the press has to hit.
    Settle();
    // Bottom-right handle dragged to twice the width and 1.5 times the height: the smaller wins.
    Press(PixelOf(200, 500));
    EXPECT_TRUE(Doc().Tool.ToolState & MovingFlag);
    MoveTo(PixelOf(250, 475));
    MoveTo(PixelOf(300, 450));
    Release(PixelOf(300, 450));
    // Width would grow from 100 to 200, height from 100 to 150. The common factor 1.5 gives 150 by
    // 150 with the top left corner fixed, so right is 250 and bottom 450. The dragged sides get a
    // wide tolerance because the mouse moves in whole pixels, each more than a point at this zoom.
    Rect box;
    rect->GetBounds(box, false);
    EXPECT_NEAR(box.left, 100, 1e-9);
    EXPECT_NEAR(box.top, 600, 1e-9);
    EXPECT_NEAR(box.right, 250, 1.5);
    EXPECT_NEAR(box.bottom, 450, 1.5);
    // The release must clear the moving flag and leave the bare tool value.
    EXPECT_EQ(Doc().Tool.ToolState, ToolSelect);
}

TEST_F(ToolsTest, ZoomToolStepsThroughTheTable) {
    ClickPaletteButton(1006);
    EXPECT_EQ(CurrentTool(Doc()), ToolZoom);
    const QPoint centre(Canvas().width() / 2, Canvas().height() / 2);
    // Starting from 50 %, each click goes one step up.
    for (int expected : {75, 100, 150, 200, 300}) {
        Click(centre);
        EXPECT_EQ(ZoomPercent(Doc()), expected);
    }
    EXPECT_EQ(platform::QtDialogControls(&Window().PaletteWidget()).GetText(1045), "300 %");
    // Ctrl reverses the direction. The repeated 10 checks that the lowest step holds when clicked
    // again.
    for (int expected : {200, 150, 100, 75, 50, 25, 10, 10}) {
        Click(centre, Qt::ControlModifier);
        EXPECT_EQ(ZoomPercent(Doc()), expected);
    }
    // From a zoom between the steps the tool goes on to the next one.
    SetZoom(Doc(), 0.33, 0, 0);
    Click(centre);
    EXPECT_EQ(ZoomPercent(Doc()), 50);
}

TEST_F(ToolsTest, ZoomClickCentresTheClickedPoint) {
    ClickPaletteButton(1006);
    const QPoint at(200, 150);
    // Taken before the click, because zooming changes which document point belongs to a pixel.
    const Point before = PixelToDocument(Doc(), at.x(), at.y());
    Click(at);
    const QPoint centre(Canvas().width() / 2, Canvas().height() / 2);
    const Point after = PixelToDocument(Doc(), centre.x(), centre.y());
    EXPECT_NEAR(after.x, before.x, 1.0);
    EXPECT_NEAR(after.y, before.y, 1.0);
}

TEST_F(ToolsTest, SpaceBarScrollsWithTheHandAndReturnsToTheTool) {
    ClickPaletteButton(1006);
    QTest::keyPress(&Canvas(), Qt::Key_Space);
    EXPECT_EQ(CurrentTool(Doc()), ToolScroll);
    // If this second press stored the scroll tool as the one to return to, the release below would
    // no longer bring back the zoom tool.
    QTest::keyPress(&Canvas(), Qt::Key_Space, Qt::NoModifier, -1); // repeats change nothing
    const double dx = Doc().View.ViewMatrix.dx, dy = Doc().View.ViewMatrix.dy;
    // Only the net way counts: from (300, 300) to (340, 330) is +40 and +30, whatever the detour
    // through (320, 290).
    Press({300, 300});
    MoveTo({320, 290});
    MoveTo({340, 330});
    Release({340, 330});
    EXPECT_EQ(Doc().View.ViewMatrix.dx, dx + 40);
    EXPECT_EQ(Doc().View.ViewMatrix.dy, dy + 30);
    QTest::keyRelease(&Canvas(), Qt::Key_Space);
    EXPECT_EQ(CurrentTool(Doc()), ToolZoom);
    // The palette keeps showing the zoom tool all along.
    for (int id : PaletteButtons())
        EXPECT_EQ(ToolButton(id).isChecked(), id == 1006) << id;
}

TEST_F(ToolsTest, ZoomFieldListSetsTheZoomAboutTheCentre) {
    const QPoint centre(Canvas().width() / 2, Canvas().height() / 2);
    const Point before = PixelToDocument(Doc(), centre.x(), centre.y());
    std::string checked;
    // The timer has to be set before the list opens, since OnZoomFieldFocus returns only after the
    // choice. The lambda runs in the list's own event loop, while the captured locals are still
    // alive.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* choice = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isChecked())
                checked = action->text().toStdString();
            if (action->text() == "150 %")
                choice = action;
        }
        ASSERT_NE(choice, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choice).center());
    });
    // Blocks until the lambda has clicked an entry.
    OnZoomFieldFocus();
    EXPECT_EQ(checked, "50 %");
    EXPECT_EQ(ZoomPercent(Doc()), 150);
    EXPECT_EQ(platform::QtDialogControls(&Window().PaletteWidget()).GetText(1045), "150 %");
    const Point after = PixelToDocument(Doc(), centre.x(), centre.y());
    EXPECT_NEAR(after.x, before.x, 1.0);
    EXPECT_NEAR(after.y, before.y, 1.0);
}

TEST_F(ToolsTest, PaletteStartsWithTheSelectToolAndTheFlatPlaneChecked) {
    for (int id : PaletteButtons())
        EXPECT_EQ(ToolButton(id).isChecked(), id == 1004) << id;
    for (int id : PlaneButtons())
        EXPECT_EQ(ToolButton(id).isChecked(), id == PlaneButtons()[0]) << id;
}

TEST_F(ToolsTest, ClickingTheZoomFieldOpensTheListOnce) {
    // Qt gives a widget keyboard focus only in an active window, and the list opens from the
    // field's focus.
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    int lists = 0;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // The first sighting picks an entry, which closes the list. A further sighting means it
        // opened again; closing it lets the test go on to fail at the count instead of hanging.
        if (++lists > 1) {
            menu->close();
            return;
        }
        for (QAction* action : menu->actions())
            if (action->text() == "200 %")
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    });
    // A repeating timer, as a single shot could not notice a second list.
    watcher.start(5);
    QWidget* field = platform::QtDialogControls(&Window().PaletteWidget()).Find(1045);
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    // Leaves time for an unwanted second list to appear.
    QTest::qWait(200);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(ZoomPercent(Doc()), 200);
}

TEST_F(ToolsTest, ZoomFieldShowsTheLargestZoomWhole) {
    auto* field = qobject_cast<QLineEdit*>(platform::QtDialogControls(&Window().PaletteWidget()).Find(1045));
    ASSERT_NE(field, nullptr);
    SetZoom(Doc(), 60, 0, 0);
    ASSERT_EQ(field->text().toStdString(), "6000 %");
    // The line edit's own inner margins and frame on both sides.
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    const QMargins margins = field->textMargins();
    // The line edit keeps 2 pixels free on each side inside its frame. A field 60 wide with a
    // frame of 2 and no text margins has 60 - 4 - 4 = 52 pixels for text.
    const int room = field->width() - 2 * frame - 2 * 2 - margins.left() - margins.right();
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), room);
    // The field must not gain its room by running past the palette's edge.
    EXPECT_LE(field->geometry().right(), Window().PaletteWidget().width());
}

TEST_F(ToolsTest, WheelScrollsAndZoomsWithCtrl) {
    const double dy = Doc().View.ViewMatrix.dy;
    const QPoint at(300, 200);
    // Qt counts 120 units for one wheel notch, so 240 means two steps.
    QWheelEvent up(at, Canvas().mapToGlobal(at), {}, {0, 240}, Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Canvas(), &up);
    EXPECT_EQ(Doc().View.ViewMatrix.dy, dy + 2 * kWheelStepPixels);
    // Read after the scroll, which has already moved the view; the zoom must keep this point under
    // the pointer.
    const Point under = PixelToDocument(Doc(), at.x(), at.y());
    QWheelEvent zoom(at, Canvas().mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Canvas(), &zoom);
    EXPECT_EQ(ZoomPercent(Doc()), 75);
    const Point still = PixelToDocument(Doc(), at.x(), at.y());
    EXPECT_NEAR(still.x, under.x, 1.0);
    EXPECT_NEAR(still.y, under.y, 1.0);
}

TEST_F(ToolsTest, PointerPositionShowsInPointsAndMillimetres) {
    // The pixel of the origin and one millimetre to its right.
    const double mm = 2.834653369727658;
    // One pixel per point, with y negated because document y runs upwards; the origin falls on
    // pixel (100, 500).
    Doc().View.ViewMatrix = Matrix{1, 0, 0, -1, 100, 500};
    // Writing the matrix directly leaves the inverse stale, and pixels are turned into document
    // points through the inverse.
    UpdateInverseView(Doc());
    MoveTo({100, 500});
    EXPECT_EQ(StatusField(kStatusPointField), "pt: 0,00  0,00");
    // Shifting the view left by one millimetre puts x = 100 - (100 - 2.83) = 2.83 points under the
    // same pixel.
    Doc().View.ViewMatrix = Matrix{1, 0, 0, -1, 100 - mm, 500};
    UpdateInverseView(Doc());
    MoveTo({100, 500});
    EXPECT_EQ(StatusField(kStatusPointField), "pt: 2,83  0,00");
    EXPECT_EQ(StatusField(kStatusMmField), "mm: 1,00  0,00");
}

TEST_F(ToolsTest, StatusFieldsReadAsNormalTextTheUserCannotChange) {
    for (int id : {kStatusPointField, kStatusMmField, kStatusMessageField}) {
        auto* field = qobject_cast<QLineEdit*>(platform::QtDialogControls(&Window().StatusWidget()).Find(id));
        ASSERT_NE(field, nullptr) << id;
        EXPECT_TRUE(field->isEnabled()) << id; // a disabled field draws its text grey
        EXPECT_TRUE(field->isReadOnly()) << id;
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus) << id;
        // Gives the field known text to draw, whatever it showed before.
        field->setText("Pfad mit 5 Knoten");
        const QImage picture = field->grab().toImage();
        // Starts at white and falls to the darkest grey value found; black text brings it well
        // under 80.
        int darkest = 255;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                darkest = std::min(darkest, qGray(picture.pixel(x, y)));
        EXPECT_LT(darkest, 80) << id;
    }
}

} // namespace
} // namespace velmar::gui
