// The menus and keys of the main window: unique access keys in every menu, the standard keys
// shown and reaching their commands, "Zuletzt geöffnet" and files dropped on the window.
#include "Fakes.h"
#include "WindowFixture.h"

#include "app/commands/CommandId.h"
#include "app/commands/RecentFiles.h"
#include "exchange/ExchangeFile.h"
#include "model/Selection.h"
#include "nativeformat/NativeFile.h"
#include "platform/Files.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <set>
#include <unistd.h>

namespace velmar::gui {
namespace {

// Drives the main window's menus, shortcuts, recent files and file drops with Qt events and
// triggered actions, then reads the document, the window title and the files on disk. Nothing
// waits for a user: FakeFileDialogs supplies a path and AnsweringUi gives one fixed answer and
// records the texts, so a test can count the questions. The usual order is to empty the document
// and its history, call Change where the question about unsaved changes is wanted, and only then
// send the key, action or drop. SavedDrawing empties the document as well, so it has to run before
// a test builds its own content.
class MenuKeysTest : public WindowTest {
protected:
    std::string TempFolder() {
        std::string folder = testing::TempDir() + "velmar_keys_XXXXXX";
        // mkdtemp replaces the six X in the string's own buffer, so folder holds the real name
        // afterwards. If the folder can't be made, the result is an empty string.
        return mkdtemp(folder.data()) ? folder : std::string();
    }
    // A saved drawing with count squares.
    std::string SavedDrawing(const std::string& path, int count) {
        Doc().Reset();
        // The squares stand side by side with a gap of 10: for a count of 2 they span 100 to 150
        // and 160 to 210.
        for (int i = 0; i < count; ++i)
            AddRectangle(100 + 60 * i, 100, 150 + 60 * i, 150);
        EXPECT_GT(WriteFile(Doc(), path.c_str()), 0u);
        // The squares were needed only for the file; the caller gets an empty document without
        // history.
        Doc().Reset();
        Doc().GetHistory().Clear();
        return path;
    }
    void Drop(const std::vector<std::string>& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& path : paths)
            urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
        data.setUrls(urls);
        // The events are sent to the window, so the point on the canvas is converted to window
        // coordinates.
        const QPoint at = Canvas().mapTo(&Window(), QPoint(300, 300));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&Window(), &enter);
        lastDropAccepted_ = enter.isAccepted();
        // As in a real drag, a refused enter is not followed by a drop.
        if (!lastDropAccepted_)
            return;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&Window(), &drop);
        QCoreApplication::processEvents();
    }
    // A square added by a step of the history, so that the drawing counts as changed.
    void Change() {
        AddRectangle(10, 10, 20, 20);
        Doc().GetHistory().MarkChanged();
    }
    // The window's answer to the drag enter of the latest Drop call, not to the drop itself.
    bool lastDropAccepted_ = false;
};

// Walks a menu and its submenus; every entry has an access key that no earlier entry of the same
// menu has.
void ExpectUniqueAccessKeys(QMenu* menu, const std::string& path, std::set<std::string>& checked) {
    // A new set for each call, so a submenu may use a key that its parent menu uses too.
    std::set<QKeySequence> seen;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const std::string where = path + " › " + action->text().toStdString();
        // mnemonic reads the letter after a single "&" and skips a doubled one: "&2 x/b&&c" gives
        // Alt+2.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        EXPECT_FALSE(key.isEmpty()) << where << " has no access key";
        // An entry without a key is reported by the line above only and does not enter the set.
        EXPECT_TRUE(key.isEmpty() || seen.insert(key).second) << where << " repeats an access key";
        // The caller looks into this set to prove that the walk reached the nested entries.
        checked.insert(action->text().toStdString());
        if (QMenu* sub = action->menu())
            ExpectUniqueAccessKeys(sub, where, checked);
    }
}

TEST_F(MenuKeysTest, EveryEntryOfEveryMenuHasItsOwnAccessKey) {
    // With recent files, so that their entries are walked as well.
    const std::string folder = TempFolder();
    for (const char* name : {"a.velMar", "b&c.velMar", "d.velMar"})
        AddRecentFile(folder + "/" + name);
    Window().FillRecentMenu();
    ASSERT_EQ(Window().RecentMenu()->actions().size(), 3);
    // The newest file comes first: "d.velMar" was added last and has number 1.
    EXPECT_EQ(Window().RecentMenu()->actions()[0]->text().toStdString(), "&1 " + folder + "/d.velMar");
    std::set<QKeySequence> bar;
    std::set<std::string> checked;
    for (QAction* top : Window().menuBar()->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(top->text());
        EXPECT_FALSE(key.isEmpty()) << top->text().toStdString();
        EXPECT_TRUE(bar.insert(key).second) << top->text().toStdString();
        ASSERT_NE(top->menu(), nullptr);
        ExpectUniqueAccessKeys(top->menu(), top->text().toStdString(), checked);
    }
    // Nested menus and the recent entries were walked.
    EXPECT_TRUE(checked.count("zurück von lin&ks"));
    // The "&" of "b&c.velMar" is doubled in the entry, so that it shows as a character and marks
    // no access key.
    EXPECT_TRUE(checked.count("&2 " + folder + "/b&&c.velMar"));
}

TEST_F(MenuKeysTest, TheStandardKeysAreShownInTheMenusAndReachTheirCommands) {
    const std::string folder = TempFolder();
    const std::string drawing = SavedDrawing(folder + "/Zwei.velMar", 2);
    FakeFileDialogs dialogs;
    platform::SetFileDialogs(&dialogs);
    AnsweringUi ui(platform::kIdNo); // unsaved changes are let go
    platform::ScopedUi scopedUi(ui);
    // A modal dialog that opens is noted and closed.
    bool modalShown = false;
    auto closeModal = [&] {
        // A modal dialog runs its own event loop, so keyClick would not return while it is open.
        // The timer is queued before the key and fires inside that loop. If no dialog opens, it
        // finds none and modalShown stays false, which fails the check.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modalShown = true;
                dialog->reject();
            }
        });
    };
    // One shortcut: before prepares the emptied document or the fakes, check looks at the result
    // after the key. The text in shown must also stand in the menu entry.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        CommandId id;
        const char* shown;
        std::function<void()> before;
        std::function<void()> check;
    };
    // Exit has to stay last, because it closes the window that the other cases need.
    const std::vector<Case> cases = {
        {Qt::Key_O, Qt::ControlModifier, CommandId::Open, "Strg+O", [&] { dialogs.answer = drawing; },
         [&] { EXPECT_EQ(Doc().CountObjects(), 2u); }},
        {Qt::Key_N, Qt::ControlModifier, CommandId::New, "Strg+N", [&] { Change(); },
         [&] {
             EXPECT_EQ(Doc().CountObjects(), 0u);
             EXPECT_EQ(ui.texts.size(), 1u); // the question about the changed drawing
         }},
        {Qt::Key_S, Qt::ControlModifier, CommandId::Save, "Strg+S",
         [&] {
             Change();
             // The answer has no extension, but the check expects "Neu.velMar", so saving has to
             // add it.
             dialogs.answer = folder + "/Neu";
         },
         [&] { EXPECT_TRUE(platform::FileExists(folder + "/Neu.velMar")); }},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, CommandId::SaveAs, "Strg+Umschalt+S",
         [&] { dialogs.answer = folder + "/Kopie.velMar"; },
         [&] { EXPECT_TRUE(platform::FileExists(folder + "/Kopie.velMar")); }},
        {Qt::Key_W, Qt::ControlModifier, CommandId::Close, "Strg+W", [&] { Change(); },
         [&] {
             EXPECT_EQ(Doc().CountObjects(), 0u);
             EXPECT_EQ(Window().windowTitle().toStdString(), "Velmar");
         }},
        {Qt::Key_Plus, Qt::ControlModifier, CommandId::ZoomIn, "Strg++", [] {},
         [&] { EXPECT_EQ(Doc().View.ZoomFactor, 0.75); }},
        {Qt::Key_Minus, Qt::ControlModifier, CommandId::ZoomOut, "Strg+-", [] {},
         [&] { EXPECT_EQ(Doc().View.ZoomFactor, 0.25); }},
        {Qt::Key_1, Qt::ControlModifier, CommandId::ZoomActual, "Strg+1", [] {},
         [&] { EXPECT_EQ(Doc().View.ZoomFactor, 1.0); }},
        {Qt::Key_Delete,
         {},
         CommandId::Delete,
         "Entf",
         [&] { Change(); },
         [&] { EXPECT_EQ(Doc().CountObjects(), 0u); }},
        {Qt::Key_P, Qt::ControlModifier, CommandId::Print, "Strg+P", closeModal,
         [&] { EXPECT_TRUE(modalShown); }},
        {Qt::Key_F1, {}, CommandId::Info, "F1", closeModal, [&] { EXPECT_TRUE(modalShown); }},
        {Qt::Key_Q, Qt::ControlModifier, CommandId::Exit, "Strg+Q", [&] { Change(); },
         [&] {
             EXPECT_FALSE(Window().isVisible());
             EXPECT_EQ(ui.texts.size(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        QAction* action = Window().ActionFor(ToInt(c.id));
        ASSERT_NE(action, nullptr);
        // The part of an action's text after the tab is shown as its shortcut in the menu.
        EXPECT_TRUE(action->text().endsWith(QString("\t") + c.shown)) << action->text().toStdString();
        Doc().Reset();
        Doc().GetHistory().Clear();
        // Each zoom case starts from the initial view. Without this, zooming out would start from
        // the 0.75 that zooming in left behind.
        Doc().View = DocumentView::Initial();
        // The checks for one text count only the questions of the current case.
        ui.texts.clear();
        modalShown = false;
        // Keys reach the window's shortcuts while it is active, also after a dialog closed.
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        // Runs after the reset, which would otherwise remove the square and the changed state it
        // sets up.
        c.before();
        // The key goes to the canvas, where a user's keys arrive, and has to reach the command
        // from there.
        QTest::keyClick(&Canvas(), static_cast<Qt::Key>(c.key), c.modifiers);
        QCoreApplication::processEvents();
        c.check();
    }
    // The fake is a local of this test, so its pointer is taken back before it goes away.
    platform::SetFileDialogs(nullptr);
}

TEST_F(MenuKeysTest, RecentFilesOpenWithTheQuestionAndAMissingOneIsReportedAndDropped) {
    const std::string folder = TempFolder();
    for (int i = 0; i < 10; ++i)
        AddRecentFile(folder + "/alt" + std::to_string(i) + ".velMar");
    EXPECT_EQ(RecentFiles().size(), 8u); // the eight newest
    // Ten files are added and the last comes first, so the list runs from alt9 down to alt2.
    EXPECT_EQ(RecentFiles().front(), folder + "/alt9.velMar");
    const std::string two = SavedDrawing(folder + "/Zwei.velMar", 2);
    FakeFileDialogs dialogs;
    platform::SetFileDialogs(&dialogs);
    dialogs.answer = two;
    Command(ToInt(CommandId::Open)); // opening puts it on top
    platform::SetFileDialogs(nullptr);
    ASSERT_EQ(RecentFiles().front(), two);
    // Removes the two squares just opened, so that the drawing then holds exactly the one from
    // Change and 1 and 2 can tell the old drawing from the opened one.
    Doc().Reset();
    Change(); // the question is about this

    // The entries are built by this call, so it is repeated after the list has changed and before
    // an action is picked by its index.
    Window().FillRecentMenu();
    AnsweringUi cancel(platform::kIdCancel);
    {
        platform::ScopedUi scoped(cancel);
        Window().RecentMenu()->actions()[0]->trigger();
    }
    EXPECT_EQ(cancel.texts.size(), 1u);
    EXPECT_EQ(Doc().CountObjects(), 1u); // "Abbrechen" keeps the drawing
    AnsweringUi letGo(platform::kIdNo);
    {
        platform::ScopedUi scoped(letGo);
        Window().RecentMenu()->actions()[0]->trigger();
    }
    // The two squares of the file have replaced the one square.
    EXPECT_EQ(Doc().CountObjects(), 2u);
    EXPECT_EQ(std::string(Doc().FileName.CStr()), two);

    // alt9 does not exist: a message, the drawing stays, and the entry goes.
    Window().FillRecentMenu();
    // Opening "Zwei" again leaves it on top, so alt9 keeps the second place.
    ASSERT_EQ(Window().RecentMenu()->actions()[1]->text().toStdString(), "&2 " + folder + "/alt9.velMar");
    AnsweringUi ok(platform::kIdOk);
    {
        platform::ScopedUi scoped(ok);
        Window().RecentMenu()->actions()[1]->trigger();
    }
    ASSERT_EQ(ok.texts.size(), 1u);
    EXPECT_NE(ok.texts[0].find("alt9.velMar"), std::string::npos);
    EXPECT_EQ(Doc().CountObjects(), 2u);
    Window().FillRecentMenu();
    // With alt9 gone, alt8 moves up and takes number 2.
    EXPECT_EQ(Window().RecentMenu()->actions()[1]->text().toStdString(), "&2 " + folder + "/alt8.velMar");
}

TEST_F(MenuKeysTest, ADroppedDrawingOpensWithTheQuestionAndAnExchangeFileIsImported) {
    const std::string folder = TempFolder();
    const std::string two = SavedDrawing(folder + "/Zwei.velMar", 2);
    // The document is empty again after SavedDrawing, so the exchange file gets this one square
    // only.
    AddRectangle(10, 10, 20, 20);
    const std::string exchange = folder + "/Eins.g";
    ASSERT_TRUE(WriteExchangeFile(Doc(), exchange.c_str(), true));
    Doc().Reset();
    Doc().GetHistory().Clear();

    Drop({folder + "/Bild.png"});
    EXPECT_FALSE(lastDropAccepted_); // not a drawing the editor opens

    Change();
    AnsweringUi letGo(platform::kIdNo);
    {
        platform::ScopedUi scoped(letGo);
        Drop({two});
    }
    EXPECT_TRUE(lastDropAccepted_);
    EXPECT_EQ(letGo.texts.size(), 1u);
    // Two and not three: the drawing was replaced, not added to.
    EXPECT_EQ(Doc().CountObjects(), 2u);
    EXPECT_EQ(Window().windowTitle().toStdString(), two + " - Velmar");
    EXPECT_EQ(RecentFiles().front(), two);

    // The exchange file joins the drawing as its import does, as one undo step.
    Drop({exchange});
    // More than the two squares already there, so the import has added to the drawing and not
    // replaced it.
    EXPECT_GT(Doc().CountObjects(), 2u);
    // Exactly one, so opening the drawing before it left no step behind.
    EXPECT_EQ(Doc().GetHistory().UndoCount(), 1u);
    EXPECT_EQ(std::string(Doc().FileName.CStr()), two); // still the drawing it was imported into

    // An SVG picture opens as a new drawing, as "Öffnen" opens it.
    const std::string picture = folder + "/Bild.svg";
    {
        std::FILE* file = std::fopen(picture.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                   "<rect x=\"10\" y=\"10\" width=\"50\" height=\"30\"/></svg>\n",
                   file);
        std::fclose(file);
    }
    {
        // The import is an unsaved step, so letGo stands ready to answer a question about it; the
        // questions are not counted here.
        platform::ScopedUi scoped(letGo);
        Drop({picture});
    }
    EXPECT_TRUE(lastDropAccepted_);
    EXPECT_GE(Doc().CountObjects(), 1u);
    // The picture must not become the drawing's own file, so no file name is set.
    EXPECT_TRUE(Doc().FileName.IsEmpty());
}

} // namespace
} // namespace velmar::gui
