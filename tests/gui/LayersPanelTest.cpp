// The layers dock beside the real main window: its rows, the current layer, the toggles as the
// canvas shows them, renaming in place, the buttons, dragging a row and the delete question.
#include "Fakes.h"
#include "WindowFixture.h"

#include "app/StatusBar.h"
#include "app/canvas/View.h"
#include "app/commands/CommandId.h"
#include "app/panel/LayersPanel.h"
#include "app/tools/Tools.h"
#include "model/History.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "nativeformat/NativeReader.h"
#include "qt/LayerListModel.h"

#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <memory>

namespace velmar::gui {
namespace {

using Model = platform::LayerListModel;

// Three layers from the lowest up: "Unten" with two rectangles, "Mitte" with one, "Oben" empty.
constexpr const char* kDrawing =
    "Velmar Version 1.0\r\n"
    "\r\nLayer EVP Unten\r\n"
    "\r\nPathObject a\r\nM\t0\t0\r\nL\t100\t0\r\nL\t100\t100\r\nL\t0\t100\r\nClosePath\r\nB\r\n"
    "\r\nPathObject b\r\nM\t300\t0\r\nL\t400\t0\r\nL\t400\t100\r\nClosePath\r\nB\r\n"
    "\r\nLayer EVP Mitte\r\n"
    "\r\nPathObject c\r\nFillColor 0000FF\r\nM\t0\t200\r\nL\t100\t200\r\nL\t100\t300\r\n"
    "L\t0\t300\r\nClosePath\r\nB\r\n"
    "\r\nLayer EVP Oben\r\n"
    "\r\nVelmarEnd\r\n";

// Loads a three-layer drawing into the real window before each test, drives the layer list with
// mouse clicks, keys, buttons or calls to its model, and then compares the document, the undo
// history and the canvas picture. The rows run against the file's order: "Unten" comes first in
// the text but stands in row 2, "Oben" comes last and stands in row 0. The history is emptied
// after loading, so undo counts hold only the steps of the test itself. The helpers read the view
// and model that SetUp looks up, so they work only after it.
class LayersPanelTest : public WindowTest {
protected:
    // The text goes straight into the document and not through a window command, so the panel is
    // refreshed by hand before its view is looked up. A failed ASSERT here makes GoogleTest skip
    // the test body, which is why the tests use view and model without null checks.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(LoadNativeText(Doc(), kDrawing));
        Doc().GetHistory().Clear();
        RefreshLayersPanel();
        view = Window().findChild<QTreeView*>("layerList");
        ASSERT_NE(view, nullptr);
        model = qobject_cast<Model*>(view->model());
        ASSERT_NE(model, nullptr);
    }

    QString Cell(int row, int column, int role = Qt::DisplayRole) const {
        return model->data(model->index(row, column), role).toString();
    }
    // Each name is followed by a space, the last one too, so the expected strings end in a space:
    // "Oben Mitte Unten ".
    QString Names() const {
        QString names;
        for (int row = 0; row < model->rowCount(); ++row)
            names += Cell(row, Model::NameColumn) + " ";
        return names;
    }
    // A row without a font of its own yields an empty variant, and that converts to a default
    // QFont.
    bool IsBold(int row) const {
        return model->data(model->index(row, Model::NameColumn), Qt::FontRole).value<QFont>().bold();
    }
    // visualRect answers in viewport coordinates, so the click has to go to the viewport and not
    // to the view itself.
    void ClickCell(int row, int column) {
        const QRect cell = view->visualRect(model->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
    }
    // Searches the whole window for the exact label and returns the first match. Without a match
    // the test is marked as failed and null comes back; Push checks for that.
    QPushButton* Button(const char* text) {
        for (auto* button : Window().findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8(text))
                return button;
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }
    void Push(const char* text) {
        if (QPushButton* button = Button(text)) {
            // The ASSERT leaves only Push, not the calling test, so a disabled button is reported
            // and the test goes on without the click.
            ASSERT_TRUE(button->isEnabled()) << text;
            button->click();
            QCoreApplication::processEvents();
        }
    }
    Layer& LayerNamed(const char* name) {
        for (u32 i = 0; i < Doc().LayerCount(); ++i)
            if (Doc().LayerAt(i)->GetName() == name)
                return *Doc().LayerAt(i);
        ADD_FAILURE() << "no layer " << name;
        // A reference has to refer to something, so an unknown name yields the first layer after
        // the failure is recorded.
        return *Doc().LayerAt(0);
    }
    // Takes drawing coordinates. The canvas is invalidated and the events are run first, so that
    // the pixel comes from a picture painted after the latest change.
    QRgb CanvasAt(double x, double y) {
        InvalidateCanvas(true);
        QCoreApplication::processEvents();
        return CanvasPicture().pixel(PixelOf(x, y));
    }

    QTreeView* view = nullptr;
    Model* model = nullptr;
};

TEST_F(LayersPanelTest, RowsListTheTopmostLayerFirstWithCountsAndTheCurrentOneMarked) {
    EXPECT_EQ(Names(), "Oben Mitte Unten ");
    EXPECT_EQ(Cell(0, Model::CountColumn), "0");
    EXPECT_EQ(Cell(1, Model::CountColumn), "1");
    EXPECT_EQ(Cell(2, Model::CountColumn), "2");
    // The file's last layer is current.
    EXPECT_TRUE(IsBold(0));
    EXPECT_FALSE(IsBold(1) || IsBold(2));
    EXPECT_EQ(view->currentIndex().row(), 0);
    EXPECT_TRUE(Window().findChild<QDockWidget*>("layersDock")->isVisible());
}

TEST_F(LayersPanelTest, AClickedRowBecomesCurrentAndTakesTheNextDrawnObject) {
    ClickCell(2, Model::NameColumn);
    EXPECT_EQ(Doc().CurrentLayer()->GetName(), "Unten");
    EXPECT_TRUE(IsBold(2));
    EXPECT_FALSE(Doc().GetHistory().CanUndo()) << "choosing a layer is no step";

    SetTool(Doc(), ToolRect);
    Press(PixelOf(500, 500));
    MoveTo(PixelOf(600, 600));
    Release(PixelOf(600, 600));
    QCoreApplication::processEvents();
    // Two objects from the file and the new one. "Unten" is the lowest layer, so the object went
    // to the current layer and not to the topmost.
    EXPECT_EQ(LayerNamed("Unten").ChildCount(), 3u);
    EXPECT_EQ(Cell(2, Model::CountColumn), "3");

    // The arrow keys walk the rows.
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(Doc().CurrentLayer()->GetName(), "Mitte");
    QTest::keyClick(view, Qt::Key_Down);
    // The first Down goes from row 1 to row 2, the last one. This second Down has no row to go to
    // and must leave "Unten" current.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(Doc().CurrentLayer()->GetName(), "Unten");
}

TEST_F(LayersPanelTest, TheTogglesHideAndLockWhatTheCanvasShows) {
    // The point lies in the filled square of "Mitte", which spans 0 to 100 by 200 to 300; (700,
    // 700) is outside all the objects.
    const QRgb blue = CanvasAt(50, 250);
    const QRgb paper = CanvasAt(700, 700);
    // If both colours were equal, the comparisons below could not tell a hidden square from a
    // drawn one.
    ASSERT_NE(blue, paper);
    ClickCell(1, Model::VisibleColumn);
    EXPECT_TRUE(LayerNamed("Mitte").IsHidden());
    EXPECT_EQ(Doc().CurrentLayer()->GetName(), "Oben") << "a toggle leaves the current layer";
    EXPECT_NE(CanvasAt(50, 250), blue);
    ClickCell(1, Model::VisibleColumn);
    EXPECT_EQ(CanvasAt(50, 250), blue);

    // Locked: still drawn, but a click on it selects nothing.
    ClickCell(1, Model::LockColumn);
    EXPECT_TRUE(LayerNamed("Mitte").IsLocked());
    EXPECT_EQ(CanvasAt(50, 250), blue);
    SetTool(Doc(), ToolSelect);
    // This point is on the left edge of the square. The same click selects it once the layer is
    // unlocked, which shows that the lock and not a miss kept the selection empty.
    Click(PixelOf(0, 250));
    EXPECT_TRUE(Doc().Selection.IsEmpty());
    ClickCell(1, Model::LockColumn);
    Click(PixelOf(0, 250));
    EXPECT_EQ(Doc().Selection.Count(), 1u);

    // The last step is the unlocking, so undoing it locks the layer again. The click that selected
    // the square came later and left no step that Undo would take first.
    Doc().GetHistory().Undo();
    EXPECT_TRUE(LayerNamed("Mitte").IsLocked()) << "each toggle is a step";
    EXPECT_EQ(model->data(model->index(1, Model::LockColumn), Qt::ToolTipRole).toString(),
              "Gesperrt: klicken zum Entsperren");
}

TEST_F(LayersPanelTest, ADoubleClickedNameIsEditedInPlace) {
    const QRect cell = view->visualRect(model->index(1, Model::NameColumn));
    // A double click: a first click, then the second press that arrives as a double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QCoreApplication::processEvents();
    // The line edit exists only while a name is edited; findChild also searches below the
    // viewport.
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "Mitte");
    editor->selectAll();
    QTest::keyClicks(editor, "Maße");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Doc().LayerAt(1)->GetName(), "Maße");
    EXPECT_EQ(Cell(1, Model::NameColumn), "Maße");
    Doc().GetHistory().Undo();
    EXPECT_EQ(Doc().LayerAt(1)->GetName(), "Mitte");
}

TEST_F(LayersPanelTest, TheButtonsAddMoveFillAndShowLayers) {
    ClickCell(1, Model::NameColumn);
    Push("Neue Ebene");
    // The new layer is put directly above the current "Mitte" and becomes current itself.
    EXPECT_EQ(Names(), "Oben Ebene 4 Mitte Unten ");
    EXPECT_TRUE(IsBold(1));
    Push("Nach oben");
    EXPECT_EQ(Names(), "Ebene 4 Oben Mitte Unten ");
    EXPECT_FALSE(Button("Nach oben")->isEnabled());
    Push("Nach unten");
    // Two moves down from the top: past "Oben" to row 1, then past "Mitte" to row 2.
    Push("Nach unten");
    EXPECT_EQ(Names(), "Oben Mitte Ebene 4 Unten ");

    EXPECT_FALSE(Button("Auswahl auf diese Ebene")->isEnabled()) << "nothing selected";
    // The two objects come from different layers, "a" from "Unten" and "c" from "Mitte".
    AddToSelectionForTest(Doc().FindByName("a", true));
    AddToSelectionForTest(Doc().FindByName("c", true));
    Push("Auswahl auf diese Ebene");
    // Row 2 is "Ebene 4", which was empty and now holds both objects; "Unten" in row 3 goes from
    // two to one.
    EXPECT_EQ(Cell(2, Model::CountColumn), "2");
    EXPECT_EQ(Cell(3, Model::CountColumn), "1");

    EXPECT_FALSE(Button("Alle einblenden")->isEnabled());
    // Two layers are hidden so that one push has to show more than one.
    ClickCell(0, Model::VisibleColumn);
    ClickCell(3, Model::VisibleColumn);
    Push("Alle einblenden");
    for (u32 i = 0; i < Doc().LayerCount(); ++i)
        EXPECT_FALSE(Doc().LayerAt(i)->IsHidden());
}

TEST_F(LayersPanelTest, ALayerWithObjectsGoesOnlyAfterAYesAndTheLastOneStays) {
    ClickCell(2, Model::NameColumn);
    {
        AnsweringUi no(platform::kIdNo);
        platform::ScopedUi scope(no);
        Push("Ebene löschen");
        // Has to be fatal, because the next check reads texts[0].
        ASSERT_EQ(no.texts.size(), 1u);
        EXPECT_EQ(no.texts[0],
                  "Die Ebene „Unten“ enthält 2 Objekte.\r\n\r\nSoll sie mit allen Objekten gelöscht werden?");
        EXPECT_EQ(Doc().LayerCount(), 3u);
    }
    {
        AnsweringUi yes(platform::kIdYes);
        platform::ScopedUi scope(yes);
        // "No" changed nothing, so "Unten" is still current and the same button asks about it
        // again.
        Push("Ebene löschen");
        EXPECT_EQ(Names(), "Oben Mitte ");
        // An empty layer goes without a question.
        ClickCell(0, Model::NameColumn);
        Push("Ebene löschen");
        // The one text is the question about "Unten"; deleting the empty "Oben" added none.
        EXPECT_EQ(yes.texts.size(), 1u);
        EXPECT_EQ(Names(), "Mitte ");
    }
    EXPECT_FALSE(Button("Ebene löschen")->isEnabled());
    // Only "Oben" returns, so each deletion is a step of its own.
    Doc().GetHistory().Undo();
    EXPECT_EQ(Names(), "Oben Mitte ");
}

TEST_F(LayersPanelTest, ARowDraggedBetweenOthersMovesItsLayer) {
    // The lowest row dropped before the first.
    std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(2, Model::NameColumn)}));
    ASSERT_TRUE(model->canDropMimeData(dragged.get(), Qt::MoveAction, 0, 0, {}));
    // Row 0 with an invalid parent means before the first row. The drop is handed to the model
    // directly, without mouse events.
    model->dropMimeData(dragged.get(), Qt::MoveAction, 0, 0, {});
    EXPECT_EQ(Names(), "Unten Oben Mitte ");
    EXPECT_EQ(Doc().CurrentLayer()->GetName(), "Oben") << "the current layer stays the same layer";
    // The first row dropped behind the last.
    dragged.reset(model->mimeData({model->index(0, Model::NameColumn)}));
    // Row and column -1 stand for a drop that is not between rows; the model takes it as the end
    // of the list.
    model->dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, {});
    EXPECT_EQ(Names(), "Oben Mitte Unten ");
    EXPECT_EQ(Doc().GetHistory().UndoCount(), 2u);
}

TEST_F(LayersPanelTest, TheViewMenuEntryShowsAndHidesTheDockWithItsCheckMark) {
    auto* dock = Window().findChild<QDockWidget*>("layersDock");
    ASSERT_TRUE(Window().IsMenuChecked(ToInt(CommandId::Layers)));
    Command(ToInt(CommandId::Layers));
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(Window().IsMenuChecked(ToInt(CommandId::Layers)));
    Command(ToInt(CommandId::Layers));
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(Window().IsMenuChecked(ToInt(CommandId::Layers)));
    // Closing the dock itself bypasses the menu command, and the check mark must follow all the
    // same.
    dock->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window().IsMenuChecked(ToInt(CommandId::Layers)));
}

TEST_F(LayersPanelTest, NothingIsDrawnOnALockedCurrentLayer) {
    // Row 0 is "Oben", current since loading, and a click on a toggle does not change that.
    ClickCell(0, Model::LockColumn);
    SetTool(Doc(), ToolRect);
    Press(PixelOf(500, 500));
    MoveTo(PixelOf(600, 600));
    Release(PixelOf(600, 600));
    QCoreApplication::processEvents();
    EXPECT_EQ(LayerNamed("Oben").ChildCount(), 0u);
    EXPECT_EQ(StatusField(kStatusMessageField), "Die aktuelle Ebene „Oben“ ist gesperrt.");
}

TEST_F(LayersPanelTest, ACommandThatWouldAddToAHiddenCurrentLayerSaysWhyInstead) {
    ClickCell(0, Model::VisibleColumn);
    // The message is collected here and not shown; unlike the refused drawing on a locked layer,
    // it is not looked for in the status bar.
    AnsweringUi ok(platform::kIdOk);
    platform::ScopedUi scope(ok);
    Command(ToInt(CommandId::Paste));
    ASSERT_EQ(ok.texts.size(), 1u);
    EXPECT_EQ(ok.texts[0], "Die aktuelle Ebene „Oben“ ist ausgeblendet.");
    EXPECT_EQ(LayerNamed("Oben").ChildCount(), 0u);
}

} // namespace
} // namespace velmar::gui
