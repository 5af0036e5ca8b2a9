// The properties panel beside the real main window: which pages each selection gets, what they
// show, and every edit read back from the drawing.
#include "WindowFixture.h"

#include "app/Editor.h"
#include "app/StatusBar.h"
#include "app/commands/CommandId.h"
#include "app/commands/FileCommands.h"
#include "app/panel/PropertiesPanel.h"
#include "app/tools/Tools.h"
#include "core/Units.h"
#include "editing/Grouping.h"
#include "editing/ObjectMenu.h"
#include "model/Hotspot.h"
#include "model/Selection.h"
#include "nativeformat/NativeWriter.h"
#include "platform/Choosers.h"
#include "qt/QtToolWindow.h"
#include "qt/testing/SyntheticInput.h"
#include "text/TextObject.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace velmar::gui {
namespace {

// Answers the choosers with set values and keeps what they were asked.
class AnsweringChoosers : public platform::Choosers {
public:
    // False plays the user cancelling: the chooser returns false and leaves the caller's value as
    // it was.
    bool colourAnswer = false;
    u32 colour = 0;
    bool fontAnswer = false;
    platform::FontChoice font;
    // The font the panel proposed when it opened the chooser, kept apart from the answer in font.
    platform::FontChoice askedFont;
    int colourRequests = 0;

    bool ChooseColour(u32& c, platform::CustomColours& custom) override {
        ++colourRequests;
        // Copied before the answer is given, so a cancelled request records its custom colours as
        // well.
        customSeen = custom;
        if (colourAnswer)
            c = colour;
        return colourAnswer;
    }
    bool ChooseFont(platform::FontChoice& f) override {
        askedFont = f;
        if (fontAnswer)
            f = font;
        return fontAnswer;
    }
    platform::CustomColours customSeen{};
};

// The tests work on the editor's own panel. Control looks up a field by page and id, TypeAndLeave
// and ClickBox feed it Qt events, and the result is read back from the object, from the document's
// current style or from the object's native text. An edit goes to whatever is selected at that
// moment, so the selection has to be set before the field is touched.
class PropertiesPanelTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        platform::SetChoosers(&choosers_);
    }
    void TearDown() override {
        // Cleared before the base class takes the window down, while choosers_ still exists.
        platform::SetChoosers(nullptr);
        WindowTest::TearDown();
    }

    platform::QtToolWindow& Panel() {
        // A cast to a reference throws std::bad_cast when the window is of another type, so a
        // wrong type cannot pass as a null pointer.
        return dynamic_cast<platform::QtToolWindow&>(TheEditor().Windows.Properties->Window());
    }
    // Gives null when the id is not found or the control is of another widget type. Pages that are
    // hidden at the moment are searched too, which the label checks rely on.
    template <typename Widget> Widget* Control(int page, int id) {
        platform::QtDialogControls controls(Panel().PageWidget(page));
        return qobject_cast<Widget*>(controls.Find(id));
    }
    QLineEdit* Edit(int page, int id) { return Control<QLineEdit>(page, id); }

    // The shown pages from top to bottom.
    std::vector<int> ShownPages() {
        // Pairs sort by their first member, so putting y in front yields the order on screen and
        // not the order of the list below. isVisibleTo asks about the page relative to the frame,
        // so a page counts even while the panel itself is not on screen.
        std::vector<std::pair<int, int>> shown;
        for (int page : {kNamePageTemplate, kStylePageTemplate, kCoordinatesPageTemplate, kFontPageTemplate,
                         kTextPageTemplate})
            if (QWidget* w = Panel().PageWidget(page); w && w->isVisibleTo(Panel().Frame()))
                shown.emplace_back(w->y(), page);
        std::sort(shown.begin(), shown.end());
        std::vector<int> pages;
        for (const auto& [y, page] : shown)
            pages.push_back(page);
        return pages;
    }

    // Types into a field as the user does, replacing what it held, then leaves it.
    void TypeAndLeave(QWidget* field, const QString& text) {
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_NE(field, nullptr);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            // Inserted in one go and not as key strokes, so tabs and line breaks in coordinate
            // text arrive as characters and do not move the focus. The Delete key before it does
            // go through the field's key handling.
            edit->insert(text);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
            plain->selectAll();
            QTest::keyClick(plain, Qt::Key_Delete);
            plain->insertPlainText(text);
        }
        Leave(field);
    }
    // Sends the focus event straight to the field. The panel applies an edit when a field is left,
    // and this way the test does not depend on the window being active.
    void Leave(QWidget* field) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &out);
    }
    void ClickBox(int page, int id) {
        auto* button = Control<QAbstractButton>(page, id);
        ASSERT_NE(button, nullptr);
        // Near the left edge at half height, because a check box reacts on its box and label and
        // not necessarily across its whole width.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }

    // The document gets the raw pointer and the test does not delete it. The returned pointer is
    // for looking at the object later.
    TextObject* AddText(const char* text, double x, double y) {
        auto* object = new TextObject;
        object->SetText(text);
        object->SetTextPosition(x, y);
        Doc().AddObject(object);
        return object;
    }
    void Select(std::initializer_list<GraphicObject*> objects) {
        // Starts from an empty selection, so an empty list simply deselects.
        Deselect(Doc(), nullptr);
        for (GraphicObject* object : objects)
            AddToSelectionForTest(object);
    }
    // The object as the native file would hold it. Comparing two of these texts shows at once
    // whether an edit, an undo or a refused input changed anything that is saved.
    static std::string Native(GraphicObject* object) {
        String out;
        WriteNative(*object, out);
        return std::string(out.View());
    }

    AnsweringChoosers choosers_;
};

TEST_F(PropertiesPanelTest, OpensDockedAtTheRightWithTheMenuChecked) {
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_TRUE(Window().IsMenuChecked(ToInt(CommandId::Properties)));
    EXPECT_EQ(Panel().Dock()->windowTitle().toStdString(), "Eigenschaften");
    EXPECT_FALSE(Panel().Dock()->isFloating());
    EXPECT_EQ(Window().dockWidgetArea(Panel().Dock()), Qt::RightDockWidgetArea);

    // The menu entry hides it and shows it again; its close button turns the check mark off.
    Command(ToInt(CommandId::Properties));
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(Window().IsMenuChecked(ToInt(CommandId::Properties)));
    Command(ToInt(CommandId::Properties));
    EXPECT_TRUE(Panel().IsShown());
    // Closing the dock does not go through the menu command, so the check mark has to follow the
    // dock itself. The next command must then show the panel and not hide it a second time.
    Panel().Dock()->close();
    EXPECT_FALSE(Panel().IsShown());
    EXPECT_FALSE(Window().IsMenuChecked(ToInt(CommandId::Properties)));
    Command(ToInt(CommandId::Properties));
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_TRUE(Window().IsMenuChecked(ToInt(CommandId::Properties)));
}

TEST_F(PropertiesPanelTest, DockedPanelLeavesCanvasScrollbarsAndStatusBarUncovered) {
    // A maximised window on a 1366×768 screen, less the window manager's frame and a task bar.
    Window().resize(1366, 700);
    // Lets Qt deliver the resize and lay out the docks before positions are read.
    QTest::qWait(50);
    ASSERT_TRUE(Panel().IsShown());
    // The widgets have different parents, so their rectangles can be compared only in screen
    // coordinates.
    auto global = [](const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint()), widget.size()); };
    const QRect panel = global(*Panel().Dock());
    for (const QWidget* widget :
         {static_cast<QWidget*>(&Canvas()), static_cast<QWidget*>(&Window().VerticalScrollBar()),
          static_cast<QWidget*>(&Window().HorizontalScrollBar()), &Window().StatusWidget()})
        EXPECT_FALSE(panel.intersects(global(*widget))) << widget->metaObject()->className();
    EXPECT_GE(Canvas().width(), 900);
    // QRect's right edge is left + width - 1 on both sides of the comparison, so equality means
    // that the dock reaches the window's edge exactly.
    EXPECT_EQ(panel.right(), global(Window()).right());
    // Every page is reachable inside the dock at its template's width.
    EXPECT_GE(Panel().Dock()->width(), Panel().Frame()->width());
}

TEST_F(PropertiesPanelTest, PlaceAndStateAreRememberedForTheNextRun) {
    Panel().Dock()->setFloating(true);
    Panel().Dock()->move(40, 50);
    // Writes the layout out; the second main window below reads it back as the next run of the
    // program would.
    Window().RememberLayout();
    {
        platform::QtMainWindow next;
        auto* dock = next.findChild<QDockWidget*>(Panel().Dock()->objectName());
        EXPECT_EQ(dock, nullptr); // made only with the panel
        QDockWidget probe("Eigenschaften");
        // The stored place is found by object name, so the probe must carry the name of the real
        // dock.
        probe.setObjectName(Panel().Dock()->objectName());
        // The return value tells whether the dock was closed when the layout was stored: false
        // here, where it was floating and open, and true in the second half.
        EXPECT_FALSE(next.PlaceDock(&probe));
        EXPECT_TRUE(probe.isFloating());
    }
    Panel().Dock()->setFloating(false);
    Panel().Dock()->close();
    Window().RememberLayout();
    platform::QtMainWindow next;
    // Declared after next, the probe is destroyed first, so a window that has taken it as a child
    // does not delete an object on the stack.
    QDockWidget probe("Eigenschaften");
    probe.setObjectName(Panel().Dock()->objectName());
    EXPECT_TRUE(next.PlaceDock(&probe)); // closed last time
    EXPECT_FALSE(probe.isFloating());
}

// The name page needs exactly one object, the coordinates a single path and the text page a single
// text. The font page also stands for several texts, as long as nothing else is selected with
// them. The style page is there in each case, even with nothing selected.
TEST_F(PropertiesPanelTest, PagesAndLabelFollowTheKindOfTheSelection) {
    PathObject* path = AddRectangle(100, 100, 200, 200);
    PathObject* other = AddRectangle(300, 100, 400, 200);
    TextObject* first = AddText("Eins", 100, 300);
    TextObject* second = AddText("Zwei", 100, 350);
    auto* hotspot = new Hotspot;
    Doc().AddObject(hotspot);
    const int name = kNamePageTemplate, style = kStylePageTemplate, nodes = kCoordinatesPageTemplate,
              font = kFontPageTemplate, text = kTextPageTemplate;
    struct Case {
        std::vector<GraphicObject*> selection;
        std::vector<int> pages;
        const char* label; // null: not looked at
        bool labelEnabled;
    };
    const std::vector<Case> cases = {
        {{}, {style}, nullptr, false},
        {{path}, {name, style, nodes}, "Pfad", true},
        {{first}, {name, style, font, text}, "Text", true},
        {{hotspot}, {name, style}, "Hotspot", true},
        {{path, other}, {style}, "mehrere", false},
        {{first, second}, {style, font}, "mehrere", false},
        {{path, first}, {style}, "mehrere", false},
    };
    for (const Case& c : cases) {
        Deselect(Doc(), nullptr);
        for (GraphicObject* object : c.selection)
            AddToSelectionForTest(object);
        SCOPED_TRACE(c.label ? c.label : "nothing");
        EXPECT_EQ(ShownPages(), c.pages);
        if (c.label) {
            // Read even where the name page is not shown, as with "mehrere": the label is kept up
            // to date on the hidden page.
            EXPECT_EQ(Control<QLabel>(name, kKindLabel)->text().toStdString(), c.label);
            EXPECT_EQ(Control<QLabel>(name, kKindLabel)->isEnabled(), c.labelEnabled);
        }
        // Stacked without gaps, and the panel just fits them.
        int height = 0, width = 0;
        for (int page : c.pages) {
            EXPECT_EQ(Panel().PageWidget(page)->pos(), QPoint(0, height));
            height += Panel().PageWidget(page)->height();
            width = std::max(width, Panel().PageWidget(page)->width());
        }
        EXPECT_EQ(Panel().Frame()->size(), QSize(width, height));
    }
    Select({path, other});
    // Two objects gave the style page alone. As a group they are one object again, so the name
    // page comes back.
    GroupSelection(Doc());
    EXPECT_EQ(ShownPages(), (std::vector<int>{name, style}));
    EXPECT_EQ(Control<QLabel>(name, kKindLabel)->text().toStdString(), "Gruppe");
}

// Dashes are shown in pairs up to and including the first pair of zeros: 4 2 0 0 fills four fields
// and leaves the other four empty. A pattern that uses all eight values has no such end pair, and
// each field is filled.
TEST_F(PropertiesPanelTest, StylePageShowsWidthWithCommaAndDashInPairs) {
    PathObject* thin = AddRectangle(100, 100, 200, 200);
    thin->SetPenWidth(0.5);
    thin->SetDashDot(4, 2, 0, 0, 0, 0, 0, 0);
    PathObject* full = AddRectangle(300, 100, 400, 200);
    full->SetPenWidth(1.0);
    full->SetDashDot(1, 2, 3, 4, 5, 6, 7, 8);
    const int style = kStylePageTemplate;
    auto dashes = [&] {
        // The eight dash fields have consecutive ids, so the index is added to the first.
        std::vector<std::string> texts;
        for (int i = 0; i < 8; ++i)
            texts.push_back(Edit(style, kFirstDashEdit + i)->text().toStdString());
        return texts;
    };
    Select({thin});
    EXPECT_EQ(Edit(style, kWidthEdit)->text().toStdString(), "0,5");
    EXPECT_EQ(dashes(), (std::vector<std::string>{"4", "2", "0", "0", "", "", "", ""}));
    Select({full});
    EXPECT_EQ(Edit(style, kWidthEdit)->text().toStdString(), "1,0");
    EXPECT_EQ(dashes(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    // The style last shown is the one new objects get.
    EXPECT_EQ(Doc().Style.PenWidth, 1.0);
    EXPECT_EQ(Doc().Style.Dash[7], 8);
}

// Opening resets the current style (pen width 1.0); the panel shows what new objects will get,
// also when the file comes from the command line, where no menu command refreshes it.
TEST_F(PropertiesPanelTest, OpeningAFileShowsTheResetStyle) {
    Doc().Style.PenWidth = 0.25;
    RefreshPropertiesPanel(Doc());
    // Makes sure the panel really showed 0,25 before, so that the 1,0 at the end can come only
    // from opening the file.
    ASSERT_EQ(Edit(kStylePageTemplate, kWidthEdit)->text().toStdString(), "0,25");
    ASSERT_TRUE(OpenFileByName(Doc(), VELMAR_SOURCE_DIR "/examples/isobox.velMar"));
    EXPECT_EQ(Doc().Style.PenWidth, 1.0);
    EXPECT_EQ(Edit(kStylePageTemplate, kWidthEdit)->text().toStdString(), "1,0");
}

TEST_F(PropertiesPanelTest, StyleEditsReachTheSelectedPathAndItsFile) {
    PathObject* path = AddRectangle(100, 100, 200, 200);
    const int style = kStylePageTemplate;
    // Typing a name with blanks stores underscores, letter by letter.
    TypeAndLeave(Edit(kNamePageTemplate, kNameEdit), " Linke Kante ");
    // Blanks at both ends are dropped from the stored name and the one in the middle becomes an
    // underscore.
    EXPECT_EQ(std::string(path->GetName().View()), "Linke_Kante");
    // Keys that edit the field stay with it, although the window's accelerators reach its tool windows.
    QTest::keyClick(Edit(kNamePageTemplate, kNameEdit), Qt::Key_Home);
    // The field still begins with the typed blank. The first Delete removes it and the second the
    // L, which leaves "inke_Kante".
    QTest::keyClick(Edit(kNamePageTemplate, kNameEdit), Qt::Key_Delete);
    QTest::keyClick(Edit(kNamePageTemplate, kNameEdit), Qt::Key_Delete);
    EXPECT_EQ(std::string(path->GetName().View()), "inke_Kante");
    // Had Delete reached the drawing as a command, the path would be gone from the selection.
    ASSERT_EQ(Doc().Selection.Count(), 1u);
    TypeAndLeave(Edit(kNamePageTemplate, kNameEdit), "Linke Kante");
    // The state just before the width is edited. One undo must lead back to exactly this text,
    // with the name kept and the width at 0.25 again.
    const std::string named = Native(path);
    TypeAndLeave(Edit(style, kWidthEdit), "2,5");
    EXPECT_EQ(path->GetPenWidth(), 2.5);
    // The width is one step of the history, and the panel shows what undo and redo bring back.
    Window().UpdateEditMenu();
    Command(ToInt(CommandId::Undo));
    EXPECT_EQ(Native(path), named);
    EXPECT_EQ(Edit(style, kWidthEdit)->text().toStdString(), "0,25");
    Window().UpdateEditMenu();
    Command(ToInt(CommandId::Redo));
    EXPECT_EQ(path->GetPenWidth(), 2.5);
    EXPECT_EQ(Edit(style, kWidthEdit)->text().toStdString(), "2,5");
    TypeAndLeave(Edit(style, kFirstDashEdit), "6");
    TypeAndLeave(Edit(style, kFirstDashEdit + 1), "255");
    choosers_.colourAnswer = true;
    // The low byte is red in the program's colour value, while the native text writes red first:
    // 0x0000FF appears as FF0000. The green 0x00FF00 appears as FF00, without leading zeros.
    choosers_.colour = 0x0000FF; // red
    ClickBox(style, kStrokeColourButton);
    choosers_.colour = 0x00FF00;
    ClickBox(style, kFillColourButton);
    EXPECT_EQ(choosers_.customSeen[0], 0xFFFFFFu);
    // The rectangle is stored with five nodes, the last one back at the start, followed by
    // ClosePath.
    const std::string nodes =
        "M\t100\t100\r\nL\t100\t200\r\nL\t200\t200\r\nL\t200\t100\r\nL\t100\t100\r\nClosePath\r\n";
    EXPECT_EQ(Native(path),
              "\r\nPathObject Linke_Kante\r\nStrokeColor FF0000\r\nPenWidth 2.5\r\nPenDash 6 255\r\n"
              "FillColor FF00\r\n" +
                  nodes + "B\r\n");
    // Switching the fill off drops the FillColor line and turns the closing operator from B, fill
    // and stroke, into S, stroke alone.
    ClickBox(style, kFillCheck);
    EXPECT_EQ(Native(path),
              "\r\nPathObject Linke_Kante\r\nStrokeColor FF0000\r\nPenWidth 2.5\r\nPenDash 6 255\r\n" +
                  nodes + "S\r\n");
    // A new object takes what the panel shows.
    EXPECT_EQ(Doc().Style.FillOn, 0u);
    EXPECT_EQ(Doc().Style.PenWidth, 2.5);
}

TEST_F(PropertiesPanelTest, UndoKeysInAFieldWithNothingToTakeBackReachTheDrawing) {
    PathObject* path = AddRectangle(100, 100, 200, 200);
    // This rectangle stays unselected. A select-all that went through to the drawing would raise
    // the selection count from 1 to 2.
    AddRectangle(300, 100, 400, 200);
    Select({path});
    QDialog* frame = Panel().Frame();
    frame->activateWindow();
    // Focus changes and focusWidget work as they do for a user only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QLineEdit* width = Edit(kStylePageTemplate, kWidthEdit);
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, "8");
    // Return applies the width and moves on to the next field, which has nothing typed.
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(path->GetPenWidth(), 8.0);
    auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, width);
    Window().UpdateEditMenu();
    QTest::keyClick(next, Qt::Key_Z, Qt::ControlModifier);
    // The focused field has no typing of its own to undo, so Ctrl+Z goes on to the drawing and
    // takes back the width, 8 to 0.25.
    EXPECT_EQ(path->GetPenWidth(), 0.25);
    Window().UpdateEditMenu();
    QTest::keyClick(next, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(path->GetPenWidth(), 8.0);
    // Select-all stays with the field's text.
    QTest::keyClick(next, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Doc().Selection.Count(), 1u);
    EXPECT_EQ(next->selectedText(), next->text());
    // Typing not yet applied is the field's own to take back; the drawing keeps its width.
    width->setFocus();
    const QString shown = width->text();
    width->selectAll();
    QTest::keyClicks(width, "3");
    Window().UpdateEditMenu();
    QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier);
    // The 3 was typed but the field was not left, so the path still has width 8. Ctrl+Z here
    // restores the field's text and must not undo the step in the drawing.
    EXPECT_EQ(width->text(), shown);
    EXPECT_EQ(path->GetPenWidth(), 8.0);
}

TEST_F(PropertiesPanelTest, ColourChosenWithNothingSelectedIsTheNextObjectsColour) {
    PathObject* path = AddRectangle(100, 100, 200, 200);
    Select({});
    choosers_.colourAnswer = true;
    choosers_.colour = 0x123456;
    ClickBox(kStylePageTemplate, kStrokeColourButton);
    EXPECT_EQ(Doc().Style.StrokeColor, 0x123456u);
    // With nothing selected the colour goes into the current style alone; the rectangle that is
    // already there keeps its 0.
    EXPECT_EQ(path->GetStrokeColor(), 0u);
    // A cancelled chooser changes nothing.
    choosers_.colourAnswer = false;
    ClickBox(kStylePageTemplate, kStrokeColourButton);
    EXPECT_EQ(Doc().Style.StrokeColor, 0x123456u);
    // The cancelled request counts as well, which proves that the second click did open the
    // chooser.
    EXPECT_EQ(choosers_.colourRequests, 2);
    // The path tool gives the colour to the next path.
    SetTool(Doc(), ToolPath);
    Click(PixelOf(300, 300));
    Click(PixelOf(400, 350));
    // Changing the tool finishes the path of two clicks and leaves it selected, so it can be
    // looked at through the selection.
    SetTool(Doc(), ToolSelect);
    ASSERT_EQ(Doc().Selection.Count(), 1u);
    ASSERT_NE(Doc().Selection[0], path);
    EXPECT_EQ(Doc().Selection[0]->GetStrokeColor(), 0x123456u);
}

TEST_F(PropertiesPanelTest, CoordinatesAreMillimetreTextAndAreReadBack) {
    PathObject* path = AddRectangle(100, 100, 200, 200);
    QPlainTextEdit* edit = Control<QPlainTextEdit>(kCoordinatesPageTemplate, kCoordinatesEdit);
    QLabel* status = Control<QLabel>(kCoordinatesPageTemplate, kCoordinatesStatus);
    ASSERT_NE(edit, nullptr);
    // The first two lines: 100 points read as 35,2777 millimetres, with a comma and tabs between
    // the fields.
    EXPECT_EQ(edit->toPlainText().section('\n', 0, 1).toStdString(),
              "M\t35,2777\t35,2777\nL\t35,2777\t70,5554");
    EXPECT_EQ(status->text().toStdString(), "");

    // A syntax error in the third line: reported, the rest of that line selected, nothing changed.
    const std::string before = Native(path);
    TypeAndLeave(edit, "M\t10\t10\nL\t20\t10\nX\t1\t2\nL\t3\t4");
    EXPECT_EQ(status->text().toStdString(), "Fehler");
    // The first two lines take 8 characters each with their line break, so the third starts at 16.
    // "X\t1\t2" is 5 long and ends at 21. The error is at its first character, so the whole line
    // is selected.
    EXPECT_EQ(edit->textCursor().selectionStart(), 16);
    EXPECT_EQ(edit->textCursor().selectionEnd(), 21);
    EXPECT_EQ(Native(path), before);

    // One point is no path: nothing changes and the change stays pending.
    TypeAndLeave(edit, "M\t10\t10");
    EXPECT_EQ(status->text().toStdString(), "geändert");
    EXPECT_EQ(Native(path), before);

    TypeAndLeave(edit, "M\t0\t0\nL\t10\t0\nL\t10\t20,5\nClosePath");
    EXPECT_EQ(status->text().toStdString(), "OK");
    // One step of the history takes the edit back.
    const std::string edited = Native(path);
    // Undo is called on the history itself here, without the menu. The complete text edit is one
    // step, however many nodes it replaced.
    ASSERT_TRUE(Doc().GetHistory().Undo());
    EXPECT_EQ(Native(path), before);
    ASSERT_TRUE(Doc().GetHistory().Redo());
    EXPECT_EQ(Native(path), edited);
    // Guards the access to node 2 below.
    ASSERT_GE(path->CountNodes(), 3u);
    EXPECT_NEAR(path->GetNode(2).y, 20.5 * PointsPerMillimetre, 1e-9);
    // 10 millimetres become 28.3465 points and 20,5 become 58.1104. ClosePath adds a line back to
    // the first point, which the typed text did not have.
    EXPECT_NE(
        Native(path).find("M\t0\t0\r\nL\t28.3465\t0\r\nL\t28.3465\t58.1104\r\nL\t0\t0\r\nClosePath\r\n"),
        std::string::npos)
        << Native(path);
}

TEST_F(PropertiesPanelTest, FontAndTextEditsReachTheTexts) {
    TextObject* first = AddText("Eins", 100, 300);
    TextObject* second = AddText("Zwei", 100, 350);
    Select({first});
    // The style page shows the text's own style, which new objects then get.
    EXPECT_EQ(Doc().Style.StrokeOn, first->HasStroke());
    EXPECT_EQ(Doc().Style.FillColor, first->GetFillColor());
    const int font = kFontPageTemplate;
    EXPECT_EQ(Edit(font, kFontEdit)->text().toStdString(), "Arial");
    EXPECT_EQ(Edit(font, kSizeEdit)->text().toStdString(), "12,0");
    TypeAndLeave(Edit(kTextPageTemplate, kTextEdit), "Größe");
    EXPECT_EQ(std::string(first->GetText().View()), "Größe");

    // Several texts: one size for all of them.
    Select({first, second});
    TypeAndLeave(Edit(font, kSizeEdit), "20,5");
    EXPECT_EQ(first->GetSize(), 20.5);
    EXPECT_EQ(second->GetSize(), 20.5);
    // An empty field is not applied.
    TypeAndLeave(Edit(font, kFontEdit), "  ");
    EXPECT_EQ(std::string(second->GetFontName().View()), "Arial");

    // A 12.5-point choice in the font chooser sets 12, with its face and weight.
    choosers_.fontAnswer = true;
    choosers_.font.face = "Liberation Serif";
    // Tenths of a point: 125 is 12.5, and the size is cut to whole points, not rounded up to 13.
    choosers_.font.pointSizeTenths = 125;
    choosers_.font.weight = 700;
    ClickBox(font, kFontButton);
    // The chooser opens with the size set just before, 20.5 points as 205 tenths.
    EXPECT_EQ(choosers_.askedFont.pointSizeTenths, 205);
    EXPECT_EQ(choosers_.askedFont.height, -27);
    EXPECT_EQ(Edit(font, kSizeEdit)->text().toStdString(), "12");
    for (TextObject* text : {first, second}) {
        EXPECT_EQ(text->GetSize(), 12.0);
        EXPECT_EQ(std::string(text->GetFontName().View()), "Liberation Serif");
        // The weight 700 makes the texts bold. Italic was not set in the answer, so it stays off
        // until the box is clicked.
        EXPECT_TRUE(text->IsBold());
        EXPECT_FALSE(text->IsItalic());
    }
    ClickBox(font, kItalicCheck);
    EXPECT_TRUE(second->IsItalic());
    EXPECT_EQ(Doc().Style.Italic, 1);
    EXPECT_NE(Native(second).find("Liberation Serif"), std::string::npos) << Native(second);
}

TEST_F(PropertiesPanelTest, StatusBarDescribesTheSelectionAsEditedInThePanel) {
    TextObject* text = AddText("Eins", 100, 300);
    Select({text});
    EXPECT_EQ(StatusField(kStatusMessageField), "Text mit 4 Zeichen");
    TypeAndLeave(Edit(kTextPageTemplate, kTextEdit), "Zwei Worte");
    // The blank between the words counts as a character: 4 + 1 + 5.
    EXPECT_EQ(StatusField(kStatusMessageField), "Text mit 10 Zeichen");
    PathObject* path = AddRectangle(100, 100, 200, 200);
    Select({path});
    // Four corners and the node that returns to the first. The three points typed below have no
    // ClosePath, so no node is added to them.
    EXPECT_EQ(StatusField(kStatusMessageField), "Pfad mit 5 Knoten");
    TypeAndLeave(Control<QPlainTextEdit>(kCoordinatesPageTemplate, kCoordinatesEdit),
                 "M\t0\t0\nL\t10\t0\nL\t10\t20");
    EXPECT_EQ(StatusField(kStatusMessageField), "Pfad mit 3 Knoten");
}

// Filling a field must not be taken for typing. If it were, "mit Blank" would be written back as
// "mit_Blank" just by selecting the path.
TEST_F(PropertiesPanelTest, FillingThePagesChangesNoObject) {
    PathObject* path = AddRectangle(100, 100, 200, 200);
    path->SetName("mit Blank");
    TextObject* text = AddText("Hallo", 100, 300);
    Select({path});
    Select({text});
    Select({path});
    EXPECT_EQ(std::string(path->GetName().View()), "mit Blank");
    EXPECT_EQ(Edit(kNamePageTemplate, kNameEdit)->text().toStdString(), "mit Blank");
    EXPECT_EQ(std::string(text->GetText().View()), "Hallo");
}

TEST_F(PropertiesPanelTest, ContextMenuEntryShowsThePanelDockedOrFloatingAtThePointer) {
    AddRectangle(100, 100, 200, 200);
    // A point on the left edge of the rectangle, so the right click meets the object.
    const QPoint at = PixelOf(100, 150);
    for (bool floating : {false, true}) {
        Panel().Dock()->setFloating(floating);
        // The panel is open at the start of each round, so the command hides it; the popup has to
        // bring it back.
        Command(ToInt(CommandId::Properties));
        ASSERT_FALSE(Panel().IsShown());
        const QPoint docked = Panel().Dock()->pos();
        // Set before the click, because the menu opens and is answered while the click is being
        // handled.
        platform::AnswerNextPopup(ObjectMenuProperties);
        QTest::mouseClick(&Canvas(), Qt::RightButton, {}, at);
        EXPECT_TRUE(Panel().IsShown());
        EXPECT_EQ(Panel().Dock()->isFloating(), floating);
        // A floating panel moves to the pointer's place on the screen. A docked one returns to the
        // position it had.
        EXPECT_EQ(Panel().Dock()->pos(), floating ? Canvas().mapToGlobal(at) : docked);
        EXPECT_TRUE(Window().IsMenuChecked(ToInt(CommandId::Properties)));
    }
}

} // namespace
} // namespace velmar::gui
