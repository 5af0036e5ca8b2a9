// Synthetic mouse events and timed answers to modal dialogs and popup menus.
#include "qt/testing/SyntheticInput.h"

#include "qt/QtCanvas.h"
#include "qt/QtDialogControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace velmar::platform {

// Plays the user's part by posting Qt events at live widgets. Canvas events go through sendEvent,
// so the canvas has handled them by the time the call returns. The two answer functions only queue
// a zero-delay timer and return, so they must be called before the code that opens the dialog or
// menu, whose own event loop then runs the timer. If no matching widget is active when it fires,
// the answer is dropped.
void SendCanvasMouse(QtCanvas& canvas, MouseAction action, int x, int y, bool shift, bool ctrl) {
    Qt::KeyboardModifiers modifiers;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (ctrl)
        modifiers |= Qt::ControlModifier;
    const QPointF at(x, y);
    const QPointF global = canvas.mapToGlobal(at);
    auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, global, button, held, modifiers);
        QCoreApplication::sendEvent(&canvas, &event);
    };
    switch (action) {
    case MouseAction::Press:
        // Qt's last button argument is the state after the event: a press includes its own button,
        // a release no longer does.
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        break;
    case MouseAction::Move:
        // No button causes a move, but the left one is reported held, so this is a drag, not a
        // hover.
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
        break;
    case MouseAction::Release:
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        break;
    case MouseAction::RightClick:
        send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
        send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
        break;
    }
}

void AnswerNextDialog(std::function<void(DialogControls&)> fill) {
    QTimer::singleShot(0, [fill = std::move(fill)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QtDialogControls controls(dialog);
        fill(controls);
        // Id 1 is the button that accepts the dialog; without such a button it stays open.
        if (auto* ok = qobject_cast<QAbstractButton*>(controls.Find(1)))
            ok->click();
    });
}

void AnswerNextPopup(int id) {
    QTimer::singleShot(0, [id] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // A separator without data would read as 0 and match id 0.
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->data().toInt() == id) {
                // Clicked like a user would, so the menu reports the entry as chosen.
                const QPointF at = menu->actionGeometry(action).center();
                const QPointF global = menu->mapToGlobal(at);
                QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
                QCoreApplication::sendEvent(menu, &press);
                QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
                QCoreApplication::sendEvent(menu, &release);
                return;
            }
        // No entry has this id: closing ends the menu's wait instead of leaving it open.
        menu->close();
    });
}

} // namespace velmar::platform
