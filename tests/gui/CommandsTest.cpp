// Commands by id, the enabling of the edit menu, the info dialog, file commands and the title.
#include "Fakes.h"
#include "WindowFixture.h"

#include "app/MainMenu.h"
#include "app/StatusBar.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/commands/CommandId.h"
#include "app/commands/FileCommands.h"
#include "app/dialogs/DialogPlacement.h"
#include "app/dialogs/ExportDialogs.h"
#include "exchange/ExchangeFile.h"
#include "model/History.h"
#include "output/EmfExport.h"
#include "platform/Files.h"
#include "platform/cairo/CairoPdfSurface.h"
#include "platform/emf/EmfDevice.h"
#include "qt/paint/PictureExport.h"
#include "text/TextObject.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <unistd.h>

namespace velmar::gui {
namespace {

// Runs the window's commands by id against a live document and checks the drawing, the menu, the
// title, the status bar and the files written. Command does not return while a modal dialog is
// open, so a test queues a zero-delay timer first; its callback runs inside the dialog's own event
// loop, fills the controls and closes it. File choosers, message boxes and the shell are mostly
// replaced by fakes registered with the platform layer. Those fakes are local objects, so a test
// unregisters them before it ends.
class CommandsTest : public WindowTest {
protected:
    bool Enabled(CommandId id) { return Window().ActionFor(ToInt(id))->isEnabled(); }
    // The submenu is reached by its position in the edit menu, and the entry right after it is the
    // second isometry item, so inserting an item between them breaks both helpers.
    bool IsometryEnabled() { return Window().EditMenu()->actions()[kIsometrySubmenuPosition]->isEnabled(); }
    QAction* IsometryTwo() { return Window().EditMenu()->actions()[kIsometrySubmenuPosition + 1]; }
    std::string TempFolder() {
        // mkdtemp overwrites the six X characters in place, which is why the template is a
        // writable local string. Failure gives an empty string.
        std::string folder = testing::TempDir() + "velmar_gui_XXXXXX";
        return mkdtemp(folder.data()) ? folder : std::string();
    }
};

TEST_F(CommandsTest, EditMenuFollowsSelectionAndClipboard) {
    // Paste depends on the clipboard, which outlives a single test, so it is emptied before the
    // disabled state is checked.
    QApplication::clipboard()->clear();
    Window().UpdateEditMenu();
    for (CommandId id :
         {CommandId::Copy, CommandId::Cut, CommandId::Delete, CommandId::Rotate, CommandId::Stretch,
          CommandId::Shear, CommandId::Move, CommandId::Paste, CommandId::Undo, CommandId::Redo})
        EXPECT_FALSE(Enabled(id)) << ToInt(id);
    EXPECT_FALSE(IsometryEnabled());
    // Unlike the submenu before it, this entry stays enabled with nothing selected.
    EXPECT_TRUE(IsometryTwo()->isEnabled());
    EXPECT_EQ(IsometryTwo()->text().toStdString(), "Is&ometrie II");

    AddRectangle(10, 10, 50, 50);
    QApplication::clipboard()->setText("some text");
    Window().UpdateEditMenu();
    for (CommandId id : {CommandId::Copy, CommandId::Cut, CommandId::Delete, CommandId::Rotate,
                         CommandId::Stretch, CommandId::Shear, CommandId::Move, CommandId::Paste})
        EXPECT_TRUE(Enabled(id)) << ToInt(id);
    EXPECT_TRUE(IsometryEnabled());
    // AddRectangle puts the object in without an undo step, so there is still nothing to undo
    // although the document has changed.
    EXPECT_FALSE(Enabled(CommandId::Undo));
}

TEST_F(CommandsTest, ConceptToggleSetsTheFlagAndTheCheckMark) {
    Command(ToInt(CommandId::Concept));
    EXPECT_TRUE(Doc().IsConceptMode());
    EXPECT_TRUE(Window().ActionFor(ToInt(CommandId::Concept))->isChecked());
    Command(ToInt(CommandId::Concept));
    EXPECT_FALSE(Doc().IsConceptMode());
    EXPECT_FALSE(Window().ActionFor(ToInt(CommandId::Concept))->isChecked());
}

TEST_F(CommandsTest, IsometricProjectionOfTheSelection) {
    PathObject* square = AddRectangle(100, 500, 200, 600);
    Command(ToInt(CommandId::IsoLeft));
    Rect box;
    square->GetBounds(box, false);
    // Mapped onto the left face: no longer an axis-parallel square of 100 × 100.
    EXPECT_GT(std::abs(box.Height() - box.Width()), 1.0);
    EXPECT_EQ(Doc().Selection.Count(), 1u);
}

// The square has sides of 100, so after 45° its bounding box is as wide as its diagonal, 100·√2 or
// about 141.42.
TEST_F(CommandsTest, RotateDialogTurnsTheSelection) {
    PathObject* square = AddRectangle(100, 500, 200, 600);
    std::string title;
    // This must be queued before Command, which blocks until the dialog closes. A failing ASSERT
    // in the callback leaves only the callback, not the test, and the dialog then stays open.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle().toStdString();
        // Controls are addressed by number: 1046 takes the angle and 1 is the button that accepts
        // the dialog.
        platform::QtDialogControls controls(dialog);
        controls.SetText(1046, "45");
        qobject_cast<QPushButton*>(controls.Find(1))->click();
    });
    Command(ToInt(CommandId::Rotate));
    EXPECT_EQ(title, "Rotieren");
    Rect box;
    square->GetBounds(box, false);
    EXPECT_NEAR(box.Width(), 100 * std::sqrt(2.0), 1e-6); // a square turned by 45°
}

TEST_F(CommandsTest, PlaneRotationDialogShowsItsPreview) {
    AddRectangle(100, 500, 200, 600);
    QImage preview;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Lets the event loop run for a moment so that the dialog has been laid out and painted
        // before it is grabbed.
        QTest::qWait(50);
        dialog->grab().save(VELMAR_GUI_OUTPUT "/plane-dialog.png");
        platform::QtDialogControls controls(dialog);
        // The preview is copied to an image before the click, since the control cannot be relied
        // on once the dialog has closed.
        preview = controls.Find(1087)->grab().toImage();
        qobject_cast<QPushButton*>(controls.Find(1))->click();
    });
    Command(ToInt(CommandId::PlaneRotation));
    // Still null if the callback gave up early, in which case counting pixels would say nothing.
    ASSERT_FALSE(preview.isNull());
    int dark = 0;
    // Counts pixels with a grey value below 100, so an empty light preview gives a count near
    // zero, while the drawn lines must give more than 200.
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            dark += qGray(preview.pixel(x, y)) < 100;
    EXPECT_GT(dark, 200); // axes and test figure drawn in black
}

TEST_F(CommandsTest, CylinderAndPlaneOnTextsOnlySayHowToGoOn) {
    auto* text = new TextObject;
    text->SetText("Kiste");
    text->SetTextPosition(100, 100);
    Doc().AddObject(text);
    const std::string before = std::string(text->GetText().View());
    // Each command gets a fresh answering object, so exactly one message is expected for each and
    // not a running total.
    for (CommandId id : {CommandId::Cylinder, CommandId::PlaneRotation}) {
        AnsweringUi ui(platform::kIdOk);
        platform::ScopedUi scoped(ui);
        Command(ToInt(id));
        ASSERT_EQ(ui.texts.size(), 1u) << ToInt(id);
        EXPECT_EQ(ui.texts[0], "Texte zuerst in Pfade umwandeln (Text zu Pfad konvertieren).");
    }
    // A refused command must not leave an empty step in the history.
    EXPECT_EQ(Doc().GetHistory().UndoCount(), 0u);
}

TEST_F(CommandsTest, PreviewDialogsOpenBesideTheSelection) {
    // In the middle of the window, where a centred dialog would cover it.
    const QPoint middle = Canvas().mapFrom(&Window(), Window().rect().center());
    // The window's centre goes from window to canvas pixels and then to document coordinates, so
    // that the 80 by 80 rectangle lies under the middle of the window at any zoom or scroll
    // position.
    const Point at = PixelToDocument(Doc(), middle.x(), middle.y());
    AddRectangle(at.x - 40, at.y - 40, at.x + 40, at.y + 40);
    QCoreApplication::processEvents();
    const platform::ScreenBox box = SelectionOnScreen(Doc());
    ASSERT_FALSE(box.IsEmpty());
    const QRect selection(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
    for (CommandId id : {CommandId::PlaneRotation, CommandId::Polygon}) {
        QRect placed;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // frameGeometry includes the title bar and borders, so the window frame must not cover
            // the selection either.
            placed = dialog->frameGeometry();
            // Rejecting closes the dialog without applying it, so the second command meets the
            // same selection in the same place.
            dialog->reject();
        });
        Command(ToInt(id));
        // A null rectangle intersects nothing, so the next check would pass even if no dialog had
        // appeared; this one rules that out.
        EXPECT_FALSE(placed.isNull()) << ToInt(id);
        EXPECT_FALSE(placed.intersects(selection)) << ToInt(id);
    }
}

TEST_F(CommandsTest, DeleteAndUnknownIds) {
    AddRectangle(10, 10, 50, 50);
    // Undo with an empty history does nothing: the rectangle is still there.
    Command(ToInt(CommandId::Undo));
    EXPECT_EQ(Doc().CountObjects(), 1u);
    Command(ToInt(CommandId::Delete));
    EXPECT_EQ(Doc().CountObjects(), 0u);
    // An id that no command has is reported as not handled by returning false.
    EXPECT_FALSE(OnWindowCommand(4711));
}

TEST_F(CommandsTest, InfoDialogOpensTheHelpAddressAndStaysOpenUntilOk) {
    RecordingShell shell;
    platform::SetShell(&shell);
    // The help address is taken from this environment variable, so the expected value is fixed
    // here and the variable removed again after the dialog closes.
    setenv("VELMAR_HELP_URL", "https://example.org/velmar-hilfe", 1);
    bool stillOpenAfterHelp = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (auto* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "Online-Hilfe")
                button->click();
        // Read between the two clicks: the help button must leave the dialog visible, and only OK
        // ends it.
        stillOpenAfterHelp = dialog->isVisible();
        for (auto* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "OK")
                button->click();
    });
    Command(ToInt(CommandId::Info));
    unsetenv("VELMAR_HELP_URL");
    // Unregistered before the assertions, since a failing ASSERT returns at once and would leave
    // the platform layer pointing at a destroyed recorder.
    platform::SetShell(nullptr);
    EXPECT_TRUE(stillOpenAfterHelp);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], "https://example.org/velmar-hilfe");
}

TEST_F(CommandsTest, SaveAsAddsTheExtensionOpenAndNewSetTheTitle) {
    FakeFileDialogs dialogs;
    platform::SetFileDialogs(&dialogs);
    const std::string folder = TempFolder();
    AddRectangle(10, 10, 50, 50);

    // The answer has no extension; the saved file must get .velMar, and the title must show the
    // completed name.
    dialogs.answer = folder + "/Plan";
    Command(ToInt(CommandId::Save)); // no name yet: Save runs Save As
    const std::string saved = folder + "/Plan.velMar";
    EXPECT_TRUE(platform::FileExists(saved));
    EXPECT_EQ(Window().windowTitle().toStdString(), saved + " - Velmar");
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests[0].filters[0].name, "Velmar-Dateien *.velMar");

    // Another tool is chosen so that the arrow pointer checked after New proves that New went back
    // to the select tool, and not merely that the pointer never changed.
    for (auto* button : Window().PaletteWidget().findChildren<QAbstractButton*>())
        if (button->property("controlId").toInt() == 1006)
            button->click(); // the zoom tool, whose pointer is the magnifier
    Command(ToInt(CommandId::New));
    EXPECT_EQ(Window().windowTitle().toStdString(), "Velmar");
    EXPECT_EQ(Doc().CountObjects(), 0u);
    EXPECT_EQ(Canvas().cursor().shape(), Qt::ArrowCursor); // the select tool's pointer again

    dialogs.answer = saved;
    Command(ToInt(CommandId::Open));
    EXPECT_EQ(Window().windowTitle().toStdString(), saved + " - Velmar");
    EXPECT_EQ(Doc().CountObjects(), 1u);

    // An empty answer from the fake stands for a cancelled chooser.
    dialogs.answer.clear(); // cancelled: nothing changes
    Command(ToInt(CommandId::Open));
    EXPECT_EQ(Doc().CountObjects(), 1u);
    platform::SetFileDialogs(nullptr);
}

// This test uses the real Qt chooser, because the question before overwriting belongs to the
// chooser itself and a fake would skip it.
TEST_F(CommandsTest, SaveAsAsksInGermanBeforeReplacingTheFileWithTheAddedExtension) {
    const std::string folder = TempFolder();
    const std::string existing = folder + "/Plan.velMar";
    const std::string old = "Velmar Version 1.0\r\n\r\nVelmarEnd\r\n";
    ASSERT_TRUE(platform::WriteWholeFile(existing, old));
    AddRectangle(10, 10, 50, 50);
    std::string question, yesButton;
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        // The inner timer is queued before accept, which opens the message box and blocks in it.
        // The order is: the chooser opens, accept asks, the inner callback answers No, accept
        // returns, and reject closes the chooser.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            question = box->text().toStdString();
            yesButton = box->button(QMessageBox::Yes)->text().toStdString();
            box->button(QMessageBox::No)->click();
        });
        chooser->setDirectory(QString::fromStdString(folder));
        chooser->selectFile("Plan");              // typed without the extension
        // accept is protected in QFileDialog but public in QDialog. The call through the base
        // class is virtual and still reaches the chooser's own version.
        static_cast<QDialog*>(chooser)->accept(); // the chooser's own check runs
        chooser->reject();                        // "No" keeps the chooser open; then it is cancelled
    });
    Command(ToInt(CommandId::SaveAs));
    EXPECT_NE(question.find("Plan.velMar"), std::string::npos) << question;
    // These words are from Qt's English question, so finding them would mean that the German text
    // was not used.
    EXPECT_EQ(question.find("already exists"), std::string::npos) << question;
    EXPECT_EQ(yesButton, "&Ja");
    std::string kept;
    ASSERT_TRUE(platform::ReadWholeFile(existing, kept));
    // The old content must survive byte for byte, and the document must not take over the name of
    // a file it was never saved to.
    EXPECT_EQ(kept, old);
    EXPECT_TRUE(Doc().FileName.IsEmpty());
}

TEST_F(CommandsTest, SvgEmfAndExchangeExportsProposeNamesFromTheDrawing) {
    FakeFileDialogs dialogs;
    platform::SetFileDialogs(&dialogs);
    platform::InstallEmfDevice();
    // The export name is shared state, so it is reset to make the expected proposal, Grafik.emf,
    // independent of exports made earlier in the same process.
    TheEmfExportName().Reset();
    const std::string folder = TempFolder();
    AddRectangle(10, 10, 50, 50);
    dialogs.answer = folder + "/bild";
    Command(ToInt(CommandId::ExportSvg));
    EXPECT_TRUE(platform::FileExists(folder + "/bild.svg"));
    Command(ToInt(CommandId::ExportEmf));
    EXPECT_TRUE(platform::FileExists(folder + "/bild.emf"));
    Command(ToInt(CommandId::ExportExchange));
    EXPECT_TRUE(platform::FileExists(folder + "/bild.g"));
    // The requests are recorded in command order: 0 is SVG, 1 is EMF and 2 is the exchange file.
    ASSERT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(dialogs.requests[0].filters[0].patterns, "*.svg");
    EXPECT_EQ(dialogs.requests[1].filters[0].name, "Enhanced-Metafile-Dateien *.emf");
    EXPECT_EQ(dialogs.requests[1].filters[1].patterns, "*.*");
    EXPECT_EQ(dialogs.requests[1].initialName, "Grafik.emf");
    EXPECT_EQ(dialogs.requests[2].filters[0].patterns, "*.g;*.jgs");
    // Takes out the metafile maker that the EMF device installed above, so that later tests do not
    // find it.
    platform::SetMetafileMaker(nullptr);

    const u32 before = Doc().CountObjects();
    dialogs.answer = folder + "/bild.g";
    Command(ToInt(CommandId::ImportExchange));
    // The export framed the drawing with a "start" hotspot; both come back, added to the selection.
    EXPECT_EQ(Doc().CountObjects(), before + 2);
    // The rectangle was already selected, and the imported rectangle and hotspot join it: 1 + 2 =
    // 3.
    EXPECT_EQ(StatusField(kStatusMessageField), "Auswahl mit 3 Objekten");
    platform::SetFileDialogs(nullptr);
}

// The PDF and PNG exports ask for the page or the picture first, in dialogs whose choices stay
// for the run; the file then has that page or picture.
TEST_F(CommandsTest, PdfAndPngExportsAskForPageAndPictureFirst) {
    FakeFileDialogs dialogs;
    platform::SetFileDialogs(&dialogs);
    platform::InstallCairoPdfSurface();
    // The choices outlast a dialog, so they are reset to keep an earlier export from deciding what
    // this one starts with.
    TheExportChoices().Reset();
    const std::string folder = TempFolder();
    AddRectangle(10, 10, 50, 50);
    dialogs.answer = folder + "/bild";
    // Fills the next dialog, checks one button and presses OK; seen gets its title.
    auto answer = [](std::vector<std::pair<int, std::string>> texts, int check, std::string& seen) {
        // The callback runs after answer has returned, so texts and check are captured by copy.
        // The title goes out by reference, so the caller's string must live until the command has
        // finished.
        QTimer::singleShot(0, [=, &seen] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = dialog->windowTitle().toStdString();
            platform::QtDialogControls controls(dialog);
            for (const auto& [id, text] : texts)
                controls.SetText(id, text);
            controls.SetChecked(check, true);
            qobject_cast<QPushButton*>(controls.Find(1))->click();
        });
    };
    std::string seen;
    answer({}, 1901, seen); // A4
    Command(ToInt(CommandId::ExportPdf));
    EXPECT_EQ(seen, "PDF-Dokument");
    EXPECT_EQ(TheExportChoices().page, PdfPage::A4);
    std::string pdf;
    ASSERT_TRUE(platform::ReadWholeFile(folder + "/bild.pdf", pdf));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    // A4 is 210 by 297 mm, and at 72 points to the inch 210 / 25.4 · 72 gives 595.275591 and 297 /
    // 25.4 · 72 gives 841.889764.
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 595.275591 841.889764 ]"), std::string::npos);

    answer({{1910, "144"}}, 1917, seen); // transparent
    Command(ToInt(CommandId::ExportPng));
    EXPECT_EQ(seen, "PNG-Bild");
    const QImage picture(QString::fromStdString(folder + "/bild.png"));
    ASSERT_FALSE(picture.isNull());
    // The PNG stores its resolution in whole pixels per metre: 144 / 0.0254 is 5669.29, rounded to
    // 5669.
    EXPECT_EQ(picture.dotsPerMeterX(), std::lround(144 / 0.0254));
    // A pixel near the corner lies in the margin around the rectangle, so with the transparent
    // choice its alpha must be 0.
    EXPECT_EQ(qAlpha(picture.pixel(1, 1)), 0);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].filters[0].patterns, "*.pdf");
    EXPECT_EQ(dialogs.requests[1].initialName, "Grafik.png");

    // Cancel in the dialog asks for no file.
    QTimer::singleShot(0, [] {
        platform::QtDialogControls controls(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        qobject_cast<QPushButton*>(controls.Find(2))->click();
    });
    Command(ToInt(CommandId::ExportPng));
    // Still the two requests from before: cancelling the options ends the command before a file
    // name is asked for.
    EXPECT_EQ(dialogs.requests.size(), 2u);
    platform::SetFileDialogs(nullptr);
    platform::SetPdfSurface(nullptr);
}

// What the command line, a double click or the Open dialog names goes through OpenFileByName: an
// exchange file of any name opens as an unnamed drawing, a native one by its header.
TEST_F(CommandsTest, AnExchangeFileOpensByItsContent) {
    const std::string folder = TempFolder();
    AddRectangle(10, 10, 50, 50);
    AddRectangle(100, 10, 150, 50);
    ASSERT_TRUE(WriteExchangeFile(Doc(), (folder + "/plan.g").c_str(), true));
    ASSERT_TRUE(WriteExchangeFile(Doc(), (folder + "/plan.txt").c_str(), false));
    for (const char* name : {"/plan.g", "/plan.txt"}) {
        // Empties the document before each file, so the count of three comes from that file alone
        // and not from the original rectangles or the previous pass.
        NewDrawing(Doc());
        ASSERT_TRUE(OpenFileByName(Doc(), (folder + name).c_str())) << name;
        // The two rectangles and the "start" hotspot of the export.
        EXPECT_EQ(Doc().CountObjects(), 3u) << name;
        // The name stays empty, so the next Save has to ask for one instead of writing native text
        // over the exchange file.
        EXPECT_TRUE(Doc().FileName.IsEmpty()) << name;
    }
}

// The window shows the icon the package installs, drawn from that very file.
TEST_F(CommandsTest, TheWindowIconIsTheInstalledSvgIcon) {
    QImageReader installed(VELMAR_SOURCE_DIR "/resources/install/org.velmar.Velmar.svg");
    // Setting the size before reading makes the SVG render directly at 32 by 32 instead of scaling
    // a finished bitmap, which would blur the edges and spoil an exact comparison.
    installed.setScaledSize(QSize(32, 32));
    const QImage expected = installed.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull()) << "Qt's SVG plugin (libqt6svg6) is missing";
    // QImage compares formats as well as pixels, so both images are converted to ARGB32 before
    // they are compared.
    const QImage shown =
        Window().windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace velmar::gui
