// Undo and redo through the real window, the title's mark of unsaved changes, and the question
// before New, Open and closing would lose them.
#include "Fakes.h"
#include "WindowFixture.h"

#include "app/Editor.h"
#include "app/commands/CommandId.h"
#include "app/panel/PropertiesPanel.h"
#include "app/panel/PropertyPages.h"
#include "model/History.h"
#include "nativeformat/NativeFile.h"
#include "platform/Files.h"
#include "qt/QtDialogControls.h"
#include "qt/QtToolWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <unistd.h>

namespace velmar::gui {
namespace {

// Saving asks for saveAnswer, opening for openAnswer (empty: cancelled).
class FileChoosers : public platform::FileDialogs {
public:
    // Installs itself as the program's file choosers for as long as it lives, and the destructor
    // takes it out again. A test therefore keeps one instance alive until its last command.
    FileChoosers() { platform::SetFileDialogs(this); }
    ~FileChoosers() override { platform::SetFileDialogs(nullptr); }
    bool AskOpenFileName(const platform::FileDialogRequest&, std::string& path) override {
        path = openAnswer;
        return !path.empty();
    }
    bool AskSaveFileName(const platform::FileDialogRequest&, std::string& path) override {
        ++saveRequests;
        path = saveAnswer;
        return !path.empty();
    }

    std::string saveAnswer;
    std::string openAnswer;
    int saveRequests = 0;
};

class HistoryWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // mkdtemp replaces the six X in place, so this must be a writable array and not a pointer
        // to a literal. If it fails, the tests fall back to /tmp itself.
        char pattern[] = "/tmp/velmar_history_XXXXXX";
        folder_ = mkdtemp(pattern) ? pattern : "/tmp";
    }

    // A rectangle added as one step, as the drawing tools add theirs.
    void DrawRectangle(double x) {
        // The step is open while this object lives, so the rectangle inserted before the end of
        // the function belongs to it. AddRectangle on its own records no step, which other tests
        // rely on when they count.
        HistoryStep step(Doc(), StepScope::Insert);
        AddRectangle(x, 10, x + 40, 50);
    }
    bool Enabled(CommandId id) {
        // The action's state is only as fresh as the last menu update, so it is updated before
        // each query.
        Window().UpdateEditMenu();
        return Window().ActionFor(ToInt(id))->isEnabled();
    }
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(&Canvas(), key, modifiers);
        QCoreApplication::processEvents();
    }
    std::string Title() { return Window().windowTitle().toStdString(); }
    std::string In(const std::string& name) const { return folder_ + "/" + name; }

    std::string folder_;
};

TEST_F(HistoryWindowTest, CtrlZAndCtrlYWalkTheStepsAndTheMenuFollows) {
    EXPECT_FALSE(Enabled(CommandId::Undo));
    EXPECT_FALSE(Enabled(CommandId::Redo));
    EXPECT_EQ(Window().ActionFor(ToInt(CommandId::Undo))->text().toStdString(), "&Rückgängig\tStrg+Z");
    EXPECT_EQ(Window().ActionFor(ToInt(CommandId::Redo))->text().toStdString(), "&Wiederherstellen\tStrg+Y");
    EXPECT_EQ(Title(), "Velmar");

    DrawRectangle(10);
    // Delete acts on the selection, which the new rectangle already is. The history now holds two
    // steps, the insertion and the deletion.
    Keys(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(Doc().CountObjects(), 0u);
    EXPECT_TRUE(Enabled(CommandId::Undo));
    EXPECT_FALSE(Enabled(CommandId::Redo));
    EXPECT_EQ(Title(), "Velmar *");

    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc().CountObjects(), 1u);
    EXPECT_EQ(Doc().Selection.Count(), 1u); // the deleted rectangle comes back selected
    EXPECT_TRUE(Enabled(CommandId::Redo));
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc().CountObjects(), 0u);
    EXPECT_FALSE(Enabled(CommandId::Undo));
    EXPECT_EQ(Title(), "Velmar");         // back at the state of the start
    Keys(Qt::Key_Z, Qt::ControlModifier); // nothing left: nothing happens
    EXPECT_EQ(Doc().CountObjects(), 0u);

    Keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Doc().CountObjects(), 1u);
    // Ctrl+Shift+Z is a second key for redo: it repeats the deletion that Ctrl+Y had left as the
    // next step.
    Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Doc().CountObjects(), 0u);
    EXPECT_FALSE(Enabled(CommandId::Redo));
    // The drawing is as empty as at the start, where the title had no mark. The mark follows the
    // position in the history, not the content.
    EXPECT_EQ(Title(), "Velmar *");

    Command(ToInt(CommandId::Undo)); // the menu entries do the same
    EXPECT_EQ(Doc().CountObjects(), 1u);
    Window().UpdateEditMenu();
    Command(ToInt(CommandId::Redo));
    EXPECT_EQ(Doc().CountObjects(), 0u);
}

TEST_F(HistoryWindowTest, DraggingTheSelectionIsOneStep) {
    PathObject* square = AddRectangle(100, 400, 200, 500);
    Rect before;
    square->GetBounds(before, false);
    // Presses in the middle of the square, which spans 100 to 200 by 400 to 500. The two moves
    // that follow must end up in one step together.
    Press(PixelOf(150, 450));
    MoveTo(PixelOf(170, 460));
    MoveTo(PixelOf(200, 480));
    Release(PixelOf(200, 480));
    Rect moved;
    square->GetBounds(moved, false);
    // Makes sure that the drag moved the square at all; otherwise the comparison after the undo
    // would prove nothing.
    ASSERT_GT(moved.left - before.left, 10);
    EXPECT_EQ(Doc().GetHistory().UndoCount(), 1u);
    Keys(Qt::Key_Z, Qt::ControlModifier);
    Rect undone;
    square->GetBounds(undone, false);
    // Compared exactly: undo has to bring back the old coordinates themselves, not a value that
    // rounding has shifted.
    EXPECT_EQ(undone.left, before.left);
    EXPECT_EQ(undone.top, before.top);
}

TEST_F(HistoryWindowTest, TypingANameInThePanelIsOneStep) {
    PathObject* square = AddRectangle(100, 400, 200, 500);
    // Lets the panel catch up with the new selection before its name field is looked up.
    QCoreApplication::processEvents();
    auto& panel = dynamic_cast<platform::QtToolWindow&>(TheEditor().Windows.Properties->Window());
    auto* name = qobject_cast<QLineEdit*>(
        platform::QtDialogControls(panel.PageWidget(kNamePageTemplate)).Find(kNameEdit));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, "Kante");
    ASSERT_EQ(std::string(square->GetName().View()), "Kante"); // applied letter by letter
    // Five keystrokes changed the name five times but share one step, so the single undo below
    // removes the whole word and not just its last letter.
    EXPECT_EQ(Doc().GetHistory().UndoCount(), 1u);
    ASSERT_TRUE(Doc().GetHistory().Undo());
    EXPECT_TRUE(square->GetName().IsEmpty());
}

TEST_F(HistoryWindowTest, SavingClearsTheMarkAndUndoPastTheSavedStateSetsItAgain) {
    FileChoosers choosers;
    // The name is given without an ending; the file expected below is Plan.velMar, so saving adds
    // it.
    choosers.saveAnswer = In("Plan");
    DrawRectangle(10);
    Command(ToInt(CommandId::Save));
    const std::string saved = In("Plan.velMar");
    EXPECT_EQ(Title(), saved + " - Velmar");
    // Undoing leaves the saved state backwards, which counts as a change just like a new edit. The
    // redo returns to the saved position and the mark goes away.
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Title(), saved + " - Velmar *");
    Keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Title(), saved + " - Velmar");
}

// What happens to a changed, unnamed drawing when the user is asked before New, Open or closing.
struct QuestionCase {
    const char* name;
    CommandId trigger; // Exit stands for closing the window
    int answer;
    const char* saveAs; // the Save As chooser's answer: empty cancels, a missing folder fails
    bool goesOn;
    bool saved;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const QuestionCase& c, std::ostream* out) {
    *out << c.name;
}

class QuestionTest : public HistoryWindowTest, public testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionTest, AnswersDecideWhetherTheDrawingGoes) {
    const QuestionCase& c = GetParam();
    FileChoosers choosers;
    // The drawing that Open opens: two objects.
    const std::string other = In("other.velMar");
    DrawRectangle(10);
    DrawRectangle(100);
    ASSERT_GT(WriteFile(Doc(), other.c_str()), 0u);
    // Starts over with an empty, unnamed drawing. The two rectangles now exist only in the file
    // that Open will read.
    Command(ToInt(CommandId::New));
    choosers.openAnswer = other;
    // An absolute path is used as it stands, a plain name is placed in the test's folder, and an
    // empty one stays empty and cancels. "Neu" becomes Neu inside the folder, while
    // "/nowhere/at/all/Neu" is left alone.
    choosers.saveAnswer = *c.saveAs == '/' ? c.saveAs : (*c.saveAs ? In(c.saveAs) : "");

    DrawRectangle(10);
    ASSERT_TRUE(Doc().GetHistory().IsChanged());
    // Every box gets the same button, so a further message after a failed save is answered too.
    // Only the first text is checked.
    AnsweringUi ui(c.answer);
    platform::ScopedUi scope(ui);
    bool closed = false;
    if (c.trigger == CommandId::Exit)
        closed = Window().close();
    else
        Command(ToInt(c.trigger));

    // Has to stop the test here, as the next line reads the first element.
    ASSERT_FALSE(ui.texts.empty());
    EXPECT_EQ(ui.texts[0], "Änderungen an 'Unbenannt' speichern?");
    EXPECT_EQ(c.saved, platform::FileExists(In("Neu.velMar")));
    if (!c.goesOn) {
        EXPECT_FALSE(closed);
        EXPECT_TRUE(Window().isVisible());
        // The object count tells the outcomes apart: 1 for the kept drawing, 0 after New and 2
        // after Open.
        EXPECT_EQ(Doc().CountObjects(), 1u); // the drawing stays as it was
        EXPECT_TRUE(Doc().GetHistory().IsChanged());
        return;
    }
    switch (c.trigger) {
    case CommandId::New:
        EXPECT_EQ(Doc().CountObjects(), 0u);
        EXPECT_EQ(Title(), "Velmar");
        break;
    case CommandId::Open:
        EXPECT_EQ(Doc().CountObjects(), 2u);
        EXPECT_EQ(Title(), other + " - Velmar");
        break;
    default:
        EXPECT_TRUE(closed);
        // A closed window has no new drawing whose history could be checked, so this case ends
        // early.
        return;
    }
    EXPECT_FALSE(Doc().GetHistory().CanUndo()); // a new history
}

// Yes goes on only if the file was really written. When the chooser is cancelled or the folder is
// missing, the command must stop as if Cancel had been pressed, because going on would lose the
// drawing.
const QuestionCase kQuestions[] = {
    {"NewNo", CommandId::New, platform::kIdNo, "", true, false},
    {"NewCancel", CommandId::New, platform::kIdCancel, "", false, false},
    {"NewYesSaves", CommandId::New, platform::kIdYes, "Neu", true, true},
    {"NewYesButSaveCancelled", CommandId::New, platform::kIdYes, "", false, false},
    {"NewYesButSaveFails", CommandId::New, platform::kIdYes, "/nowhere/at/all/Neu", false, false},
    {"OpenNo", CommandId::Open, platform::kIdNo, "", true, false},
    {"OpenCancel", CommandId::Open, platform::kIdCancel, "", false, false},
    {"OpenYesSaves", CommandId::Open, platform::kIdYes, "Neu", true, true},
    {"CloseNo", CommandId::Exit, platform::kIdNo, "", true, false},
    {"CloseCancel", CommandId::Exit, platform::kIdCancel, "", false, false},
    {"CloseYesSaves", CommandId::Exit, platform::kIdYes, "Neu", true, true},
    {"CloseYesButSaveFails", CommandId::Exit, platform::kIdYes, "/nowhere/at/all/Neu", false, false},
};

// The names become part of the test names, so they must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(EachAnswer, QuestionTest, testing::ValuesIn(kQuestions),
                         [](const testing::TestParamInfo<QuestionCase>& info) { return info.param.name; });

TEST_F(HistoryWindowTest, BeendenAsksOnceAndNamesTheFile) {
    FileChoosers choosers;
    choosers.saveAnswer = In("Plan");
    DrawRectangle(10);
    Command(ToInt(CommandId::Save));
    DrawRectangle(100);
    AnsweringUi ui(platform::kIdCancel);
    platform::ScopedUi scope(ui);
    Command(ToInt(CommandId::Exit));
    // Exactly one question: the command and the closing of the window must not each ask.
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "Änderungen an '" + In("Plan.velMar") + "' speichern?");
    EXPECT_TRUE(Window().isVisible());

    Keys(Qt::Key_Z, Qt::ControlModifier); // back at the saved state: no question
    Command(ToInt(CommandId::Exit));
    // Still 1, counting the question from before: the second attempt closed the window without
    // asking.
    EXPECT_EQ(ui.texts.size(), 1u);
    EXPECT_FALSE(Window().isVisible());
}

} // namespace
} // namespace velmar::gui
