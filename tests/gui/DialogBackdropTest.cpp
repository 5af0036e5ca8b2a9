// The drawing stays drawn behind the dialogs: the canvas pixels while a file chooser or a message
// box is open equal those before it opened.
#include "WindowFixture.h"

#include "app/commands/CommandId.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace velmar::gui {
namespace {

class DialogBackdropTest : public WindowTest {};

TEST_F(DialogBackdropTest, TheCanvasBehindAnOpenDialogIsTheDrawingAsBefore) {
    Doc().Display.SmoothDisplay = 1;
    AddRectangle(100, 100, 300, 250);
    AddRectangle(200, 300, 400, 500);
    QCoreApplication::processEvents();
    const QImage before = CanvasPicture();
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"Öffnen", [&] { Command(ToInt(CommandId::Open)); }},
        {"Speichern unter", [&] { Command(ToInt(CommandId::SaveAs)); }},
        {"Meldung", [] { ShowMessage("%s", "Hinweis"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool seen = false;
        QImage behind;
        QTimer::singleShot(50, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            seen = true;
            // What the screen shows: every paint the dialog caused has run.
            Canvas().update();
            QCoreApplication::processEvents();
            behind = CanvasPicture();
            if (auto* box = qobject_cast<QDialog*>(dialog))
                box->reject();
        });
        c.open();
        EXPECT_TRUE(seen);
        EXPECT_TRUE(behind == before);
    }
}

} // namespace
} // namespace velmar::gui
