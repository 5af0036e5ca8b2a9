// Selecting and moving objects by their bodies: clicks inside fills, dragging a selected object,
// Select All and the arrow-key nudges, through the real window.
#include "WindowFixture.h"

#include "app/StatusBar.h"
#include "app/commands/CommandId.h"
#include "app/tools/Tools.h"
#include "model/History.h"
#include "model/Layer.h"
#include "model/Selection.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace velmar::gui {
namespace {

class DirectManipulationTest : public WindowTest {
protected:
    // Call this after changing the drawing or the selection and before pressing on it; otherwise
    // the press meets a selection box from before the change.
    void Settle() {
        QCoreApplication::processEvents();
        Canvas().RenderNow(); // the paint recomputes the selection box, as on screen
    }
    // Returns a copy, so a box taken before a drag or nudge keeps the old position for a later
    // comparison.
    static Rect BoundsOf(GraphicObject* object) {
        Rect box;
        object->GetBounds(box, false);
        return box;
    }
    // Events are drained after the key, so work it posted has run before the caller looks at the
    // result.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&Canvas(), key, modifiers);
        QCoreApplication::processEvents();
    }
};

// Takes its edges in the order of AddRectangle's arguments, so an unmoved shape is checked with
// the numbers it was made from. The tolerance covers rounding in the coordinate arithmetic only,
// not a shift of a pixel.
void ExpectBox(const Rect& box, double left, double bottom, double right, double top) {
    EXPECT_NEAR(box.left, left, 1e-9);
    EXPECT_NEAR(box.bottom, bottom, 1e-9);
    EXPECT_NEAR(box.right, right, 1e-9);
    EXPECT_NEAR(box.top, top, 1e-9);
}

TEST_F(DirectManipulationTest, ClickInsideAFilledShapeSelectsItButNotInsideAnOpenUnfilledPath) {
    PathObject* square = AddRectangle(100, 400, 200, 500);
    auto* open = new PathObject; // a U whose inside is not a fill
    open->MoveTo(300, 500);
    open->LineTo(300, 400);
    open->LineTo(400, 400);
    open->LineTo(400, 500);
    open->SetFill(false);
    Doc().AddObject(open);
    // A newly added rectangle is left selected, so the selection is emptied first; otherwise the
    // click would prove nothing.
    Deselect(Doc(), nullptr);
    Settle();

    Click(PixelOf(150, 450));
    EXPECT_TRUE(square->IsSelected());
    EXPECT_EQ(StatusField(kStatusMessageField), "Pfad mit 5 Knoten");

    Settle();
    Click(PixelOf(350, 450)); // inside the U: empty canvas, so the selection goes
    EXPECT_FALSE(open->IsSelected());
    EXPECT_EQ(Doc().Selection.Count(), 0u);

    // Shift adds by the inside as by an outline; the topmost of two overlapping fills wins.
    PathObject* above = AddRectangle(150, 450, 250, 550);
    Deselect(Doc(), nullptr);
    Settle();
    // (175, 475) lies in both squares, 100 to 200 and 150 to 250 across, so stacking order
    // decides. The Shift click at (120, 420) below lies in the lower square alone.
    Click(PixelOf(175, 475));
    EXPECT_TRUE(above->IsSelected());
    EXPECT_FALSE(square->IsSelected());
    Settle();
    Click(PixelOf(120, 420), Qt::ShiftModifier);
    EXPECT_TRUE(square->IsSelected());
    EXPECT_TRUE(above->IsSelected());
}

// The handle drag serves as the reference: its result is measured instead of calculated, so the
// test needs no knowledge of the zoom that turns pixels into drawing units.
TEST_F(DirectManipulationTest, DraggingASelectedObjectMovesTheSelectionLikeTheCentreHandle) {
    // The same pixel way once from the centre handle of a square, once from inside its twin's fill.
    const QPoint way(60, 35);
    PathObject* byHandle = AddRectangle(100, 400, 200, 500);
    Settle();
    const QPoint centre = PixelOf(150, 450);
    Press(centre);
    // Positions are given from the press point, first half the way and then all of it. The result
    // must follow the last position and not add the steps up.
    MoveTo(centre + way / 2);
    MoveTo(centre + way);
    Release(centre + way);
    const Rect expected = BoundsOf(byHandle);
    // Without this, two drags that both did nothing would agree and the test would pass.
    ASSERT_GT(expected.left, 110);

    PathObject* byBody = AddRectangle(100, 400, 200, 500);
    Settle();
    // 20 from the left edge and 30 from the bottom, so the press meets the fill and neither the
    // outline nor the centre handle at (150, 450).
    const QPoint inside = PixelOf(120, 430);
    Press(inside);
    // The state is read before any movement: the press alone already decides that this is a move.
    EXPECT_TRUE(Doc().Tool.ToolState & MovingFlag);
    MoveTo(inside + way / 2);
    MoveTo(inside + way);
    Release(inside + way);
    ExpectBox(BoundsOf(byBody), expected.left, expected.bottom, expected.right, expected.top);
    EXPECT_TRUE(byBody->IsSelected());

    // An open path grabbed by its outline moves as well.
    auto* line = new PathObject;
    line->MoveTo(300, 300);
    line->LineTo(400, 300);
    Doc().AddObject(line);
    Settle();
    // On the line but away from its middle at (350, 300), so it is the outline that is grabbed and
    // not the centre handle.
    Press(PixelOf(330, 300));
    MoveTo(PixelOf(330, 300) + way);
    Release(PixelOf(330, 300) + way);
    EXPECT_GT(BoundsOf(line).left, 310);
}

TEST_F(DirectManipulationTest, PressAndDragOnAnUnselectedObjectSelectsAndMovesItInOneStep) {
    const QPoint way(60, 35);
    PathObject* byHandle = AddRectangle(100, 400, 200, 500);
    Settle();
    Press(PixelOf(150, 450));
    MoveTo(PixelOf(150, 450) + way);
    Release(PixelOf(150, 450) + way);
    const Rect expected = BoundsOf(byHandle);

    PathObject* grabbed = AddRectangle(100, 400, 200, 500);
    PathObject* other = AddRectangle(300, 400, 400, 500);
    ASSERT_FALSE(grabbed->IsSelected());
    Settle();
    History& history = Doc().GetHistory();
    // Adding the shapes may have left steps behind; from an empty history, the count of 1 below
    // covers selecting and moving together.
    history.Clear();
    const QPoint inside = PixelOf(120, 430);
    Press(inside);
    EXPECT_TRUE(grabbed->IsSelected());
    EXPECT_FALSE(other->IsSelected());
    MoveTo(inside + way / 2);
    MoveTo(inside + way);
    Release(inside + way);
    ExpectBox(BoundsOf(grabbed), expected.left, expected.bottom, expected.right, expected.top);
    ExpectBox(BoundsOf(other), 300, 400, 400, 500);
    EXPECT_EQ(history.UndoCount(), 1u);
    ASSERT_TRUE(history.Undo());
    ExpectBox(BoundsOf(grabbed), 100, 400, 200, 500);

    // Shift adds the pressed object and drags the whole selection; a plain click only selects.
    Deselect(Doc(), nullptr);
    AddToSelectionForTest(other);
    Settle();
    // The undo above put the square back at 100 to 200, so the same pixel lies inside it again.
    // The other object is already selected and has to travel along, although the press is not on
    // it.
    Press(inside, Qt::ShiftModifier);
    MoveTo(inside + way, Qt::ShiftModifier);
    Release(inside + way, Qt::ShiftModifier);
    EXPECT_EQ(Doc().Selection.Count(), 2u);
    EXPECT_GT(BoundsOf(other).left, 310);
    EXPECT_GT(BoundsOf(grabbed).left, 110);
    Deselect(Doc(), nullptr);
    Settle();
    // The earlier drag moved this object away from 300, so the click position and the expected box
    // are taken from where it is now.
    const Rect still = BoundsOf(other);
    history.Clear();
    Click(PixelOf(still.left + 20, still.bottom + 30));
    EXPECT_TRUE(other->IsSelected());
    ExpectBox(BoundsOf(other), still.left, still.bottom, still.right, still.top);
    EXPECT_EQ(history.UndoCount(), 0u);
    // On empty canvas the press still starts a rubber band.
    Press(PixelOf(600, 100));
    // Read while the button is still down, since the release ends the drag.
    EXPECT_TRUE(Doc().Tool.ToolState & RubberBand);
    Release(PixelOf(600, 100));
}

TEST_F(DirectManipulationTest, ObjectsOnALockedLayerAreNeitherGrabbedByTheirFillNorByTheirOutline) {
    PathObject* square = AddRectangle(100, 400, 200, 500);
    Deselect(Doc(), nullptr);
    Doc().CurrentLayer()->SetLocked(true);
    Settle();
    // The first point lies in the fill, the second on the left edge. Each is tried with a full
    // drag, so both selecting and moving would show.
    for (const QPoint at : {PixelOf(130, 430), PixelOf(100, 450)}) {
        Press(at);
        MoveTo(at + QPoint(50, 20));
        Release(at + QPoint(50, 20));
        EXPECT_FALSE(square->IsSelected());
        ExpectBox(BoundsOf(square), 100, 400, 200, 500);
    }
}

TEST_F(DirectManipulationTest, PressAndReleaseOnOneOfSeveralSelectedObjectsSelectsItAlone) {
    PathObject* a = AddRectangle(100, 400, 200, 500);
    PathObject* b = AddRectangle(300, 400, 400, 500);
    // The rectangle added last is the only selected one, so adding the first makes two.
    AddToSelectionForTest(a);
    Settle();
    ASSERT_EQ(Doc().Selection.Count(), 2u);
    Click(PixelOf(130, 430));
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    ExpectBox(BoundsOf(a), 100, 400, 200, 500); // not moved
    // Shift on a selected object still takes it out instead of grabbing it.
    AddToSelectionForTest(b);
    Settle();
    Click(PixelOf(130, 430), Qt::ShiftModifier);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
}

TEST_F(DirectManipulationTest, SelectAllTakesTheVisibleLayersOnly) {
    QAction* selectAll = Window().ActionFor(ToInt(CommandId::SelectAll));
    ASSERT_NE(selectAll, nullptr);
    EXPECT_EQ(selectAll->text().toStdString(), "Alles a&uswählen\tStrg+A");
    const QList<QAction*> entries = Window().EditMenu()->actions();
    const qsizetype at = entries.indexOf(selectAll);
    // Also guards the index at - 1 below, which would be out of range if the entry were missing or
    // stood first.
    ASSERT_GT(at, 0);
    EXPECT_EQ(entries[at - 1], Window().ActionFor(ToInt(CommandId::Delete)));
    // The enabled state is worked out by this call, so it is repeated after each change before the
    // entry is looked at.
    Window().UpdateEditMenu();
    EXPECT_FALSE(selectAll->isEnabled()); // an empty drawing

    PathObject* a = AddRectangle(100, 400, 200, 500);
    PathObject* b = AddRectangle(300, 400, 400, 500);
    // The new layer becomes the current one, so the next rectangle lands on it; the parent check
    // below confirms this before the layer is hidden.
    Layer* hidden = Doc().NewLayer("Verborgen", "EVP");
    PathObject* c = AddRectangle(100, 100, 200, 200);
    ASSERT_EQ(c->GetParent(), hidden);
    hidden->SetHidden(true);
    Deselect(Doc(), nullptr);
    Window().UpdateEditMenu();
    EXPECT_TRUE(selectAll->isEnabled());

    // Sends the shortcut itself; the checks above only covered the menu entry and its text.
    QTest::keyClick(&Canvas(), Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(c->IsSelected());
    EXPECT_EQ(StatusField(kStatusMessageField), "Auswahl mit 2 Objekten");
    Window().UpdateEditMenu();
    EXPECT_TRUE(Window().ActionFor(ToInt(CommandId::Delete))->isEnabled());
}

TEST_F(DirectManipulationTest, ArrowKeysNudgeTheSelectionByOneOrWithShiftTenPoints) {
    PathObject* square = AddRectangle(100, 400, 200, 500);
    PathObject* other = AddRectangle(300, 400, 400, 500);
    Deselect(Doc(), nullptr);
    AddToSelectionForTest(square);
    Settle();
    // The distances are drawing units with y pointing up, so Key_Up has a positive dy.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double dx, dy;
    };
    const Case cases[] = {
        {Qt::Key_Right, {}, 1, 0},
        {Qt::Key_Left, {}, -1, 0},
        {Qt::Key_Up, {}, 0, 1},
        {Qt::Key_Down, {}, 0, -1},
        {Qt::Key_Right, Qt::ShiftModifier, 10, 0},
        {Qt::Key_Up, Qt::ShiftModifier, 0, 10},
    };
    // The expected corner is carried along, as each nudge starts where the last one ended: x goes
    // 101, 100, 110 and y goes 401, 400, 410. The box must therefore end at (110, 410) with its
    // size of 100 unchanged.
    double x = 100, y = 400;
    for (const Case& c : cases) {
        Key(c.key, c.modifiers);
        x += c.dx, y += c.dy;
        ExpectBox(BoundsOf(square), x, y, x + 100, y + 100);
    }
    ExpectBox(BoundsOf(other), 300, 400, 400, 500);
    // Nothing selected: the keys change nothing.
    Deselect(Doc(), nullptr);
    // The square keeps its place at (110, 410) because it is no longer selected.
    Key(Qt::Key_Left);
    ExpectBox(BoundsOf(square), x, y, x + 100, y + 100);
}

TEST_F(DirectManipulationTest, ADragByTheBodyAndEachNudgeAreOneUndoStepEach) {
    PathObject* square = AddRectangle(100, 400, 200, 500);
    History& history = Doc().GetHistory();
    history.Clear();
    Settle();
    const QPoint inside = PixelOf(120, 430);
    Press(inside);
    // Purely horizontal, so the bottom edge stays at 400 and the vertical nudges can be told apart
    // from the drag.
    MoveTo(inside + QPoint(40, 0));
    Release(inside + QPoint(40, 0));
    EXPECT_EQ(history.UndoCount(), 1u);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(history.UndoCount(), 3u);
    // Taken after the nudges, but they only change y, so this is also the left edge right after
    // the drag.
    const double movedLeft = BoundsOf(square).left;
    // Undo runs backwards: the bottom edge goes from 411 to 401 and then 400, while the drag stays
    // in place until the third undo.
    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(history.Undo());
    ExpectBox(BoundsOf(square), movedLeft, 400, movedLeft + 100, 500);
    ASSERT_TRUE(history.Undo());
    ExpectBox(BoundsOf(square), 100, 400, 200, 500);
    // A press and release without moving records nothing.
    Settle();
    AddToSelectionForTest(square);
    Settle();
    Click(inside);
    // Three undos emptied the count of 3, so 0 here means the click added no step.
    EXPECT_EQ(history.UndoCount(), 0u);
}

} // namespace
} // namespace velmar::gui
