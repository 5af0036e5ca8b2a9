// The main window at start on the screen it is shown on (the offscreen platform's screen, whose
// size a configuration file can set): it fits with its frame, and a start-up message centres on it.
#include "app/Application.h"
#include "app/Startup.h"
#include "model/Document.h"
#include "qt/QtMainWindow.h"
#include "qt/QtServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace velmar::gui {
namespace {

class ScreenFitTest : public ::testing::Test {
protected:
    void TearDown() override {
        TheDocument().Reset();
        SetMainWindow(nullptr);
        platform::UninstallQtServices();
        window_.reset();
    }
    std::unique_ptr<platform::QtMainWindow> window_ = std::make_unique<platform::QtMainWindow>();
};

TEST_F(ScreenFitTest, TheWindowAndItsFrameFitTheAvailableArea) {
    platform::QtMainWindow& window = *window_;
    platform::InstallQtServices(window);
    window.show();
    window.WaitUntilPlaced(); // as the editor's entry does
    // Start-up runs the event loop while it waits for the window's place: look until the box is up.
    QRect box;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&box] {
        if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box = message->frameGeometry();
            message->accept();
        }
    });
    poll.start(10);
    // A file that does not exist: its message is the first thing the user sees.
    StartEditor(window, {"/nonexistent/Plan.velMar"});
    poll.stop();
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(available.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " in "
        << available.width() << "x" << available.height();
    ASSERT_FALSE(box.isNull());
    EXPECT_LE((box.center() - frame.center()).manhattanLength(), 2);
}

} // namespace
} // namespace velmar::gui
