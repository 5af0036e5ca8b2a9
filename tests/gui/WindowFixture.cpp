// Setting up and driving the main window.
#include "WindowFixture.h"

#include "app/Startup.h"
#include "app/canvas/View.h"
#include "app/tools/Tools.h"
#include "model/Selection.h"
#include "qt/EditorSettings.h"
#include "qt/QtServices.h"

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace velmar::gui {

void WindowTest::SetUp() {
    Document& document = TheDocument();
    document.Reset();
    document.View = DocumentView::Initial();
    document.SetConceptMode(false);
    // Whole pixels, which the pictures of the tests compare; the smooth display is tested apart.
    document.Display = DisplayOptions{};
    document.Display.SmoothDisplay = 0;
    // Each test starts as on a first run: no remembered layout or recent files.
    platform::EditorSettings().clear();
    window_ = std::make_unique<platform::QtMainWindow>();
    platform::InstallQtServices(*window_);
    // The canvas about 900 pixels wide beside the docked properties panel.
    window_->resize(1260, 700);
    window_->show();
    StartEditor(*window_, {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    // The docked panel takes its width in a layout pass of its own.
    QCoreApplication::processEvents();
}

void WindowTest::TearDown() {
    TheDocument().Reset();
    SetMainWindow(nullptr);
    platform::UninstallQtServices();
    window_.reset();
}

void WindowTest::Command(int id) {
    QAction* action = window_->ActionFor(id);
    ASSERT_NE(action, nullptr) << id;
    action->trigger();
    QCoreApplication::processEvents();
}

QImage WindowTest::CanvasPicture() {
    return Canvas().Picture().copy();
}

std::string WindowTest::StatusField(int id) {
    auto* field = qobject_cast<QLineEdit*>(platform::QtDialogControls(&window_->StatusWidget()).Find(id));
    return field ? field->text().toStdString() : std::string("<no field>");
}

QPoint WindowTest::PixelOf(double x, double y) {
    const PixelPoint p = DocumentToPixel(TheDocument(), {x, y});
    return {p.x, p.y};
}

PathObject* WindowTest::AddRectangle(double left, double bottom, double right, double top) {
    auto* path = new PathObject;
    path->MoveTo(left, bottom);
    path->LineTo(left, top);
    path->LineTo(right, top);
    path->LineTo(right, bottom);
    path->LineTo(left, bottom);
    path->ClosePath();
    TheDocument().AddObject(path);
    InvalidateCanvas(true);
    return path;
}

void WindowTest::AddToSelectionForTest(GraphicObject* object) {
    AddToSelection(TheDocument(), object, false);
}

void WindowTest::Press(QPoint at, Qt::KeyboardModifiers modifiers) {
    QTest::mousePress(&Canvas(), Qt::LeftButton, modifiers, at);
}

void WindowTest::MoveTo(QPoint at, Qt::KeyboardModifiers modifiers) {
    // QTest::mouseMove carries no buttons or modifiers; send the event itself.
    QMouseEvent event(QEvent::MouseMove, at, Canvas().mapToGlobal(at), Qt::NoButton,
                      QGuiApplication::mouseButtons(), modifiers);
    QCoreApplication::sendEvent(&Canvas(), &event);
}

void WindowTest::Release(QPoint at, Qt::KeyboardModifiers modifiers) {
    QTest::mouseRelease(&Canvas(), Qt::LeftButton, modifiers, at);
}

void WindowTest::Click(QPoint at, Qt::KeyboardModifiers modifiers) {
    Press(at, modifiers);
    Release(at, modifiers);
}

} // namespace velmar::gui
