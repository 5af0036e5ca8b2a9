// Signals and focus events of the template controls as handler notifications.
#include "qt/ControlSignals.h"

#include "qt/DrawArea.h"
#include "qt/DrawButton.h"
#include "qt/QtDialogControls.h"
#include "qt/paint/QtDeviceContext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace velmar::platform {

namespace {

// Turns focus changes of the edit fields into notifications.
class FocusNotifier : public QObject {
public:
    // The parent owns the notifier. Handler and controls are held by reference and must live as
    // long as it does.
    FocusNotifier(DialogHandler& handler, DialogControls& controls, QObject* parent)
        : QObject(parent), handler_(handler), controls_(controls) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            handler_.OnCommand(controls_, watched->property(kControlIdProperty).toInt(),
                               event->type() == QEvent::FocusIn ? Notification::SetFocus
                                                                : Notification::KillFocus);
        // The event is only observed. Returning true would keep it from the field, which would
        // then miss its own focus handling, such as showing the caret.
        return false;
    }

private:
    DialogHandler& handler_;
    DialogControls& controls_;
};

template <typename Widget>
void PaintThroughHandler(Widget* widget, DialogHandler& handler, DialogControls& controls, int id) {
    // The stored function refers to handler and controls, so both must outlive the widget's last
    // painting. The widget may be captured by pointer because it holds the function itself. Its
    // size is read at each painting and so follows a resize.
    widget->SetPainter([&handler, &controls, id, widget](QPainter& painter) {
        QtDeviceContext dc(painter);
        handler.OnDrawItem(controls, id, dc, widget->width(), widget->height());
    });
}

} // namespace

// Walks the controls that exist at the time of the call; ones added later are not connected. Call
// it once for a root, since a second call would connect the signals again and report each change
// twice.
void ConnectControls(QWidget& root, DialogHandler& handler, DialogControls& controls) {
    auto* notifier = new FocusNotifier(handler, controls, &root);
    // Null when root is a plain widget; OK and Cancel are then reported as ordinary clicks.
    auto* dialog = qobject_cast<QDialog*>(&root);
    // The search goes through all levels and also finds parts Qt makes itself, such as the line
    // edit inside an editable combo box. Without an id they are passed over.
    for (QWidget* child : root.findChildren<QWidget*>()) {
        const QVariant value = child->property(kControlIdProperty);
        if (!value.isValid())
            continue;
        const int id = value.toInt();
        // No else follows: a DrawButton is also a QAbstractButton and needs its click connected
        // below as well.
        if (auto* drawn = qobject_cast<DrawButton*>(child))
            PaintThroughHandler(drawn, handler, controls, id);
        if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            // With root as the context object the connection ends when root is destroyed.
            QObject::connect(button, &QAbstractButton::clicked, &root, [dialog, &handler, &controls, id] {
                if (dialog && id == kIdOk) {
                    // When the handler refuses, the dialog stays open; otherwise kIdOk becomes its
                    // result.
                    if (handler.OnOk(controls))
                        dialog->done(kIdOk);
                } else if (dialog && id == kIdCancel) {
                    dialog->reject();
                } else {
                    handler.OnCommand(controls, id, Notification::Clicked);
                }
            });
        } else if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            // textChanged also fires when the program sets a different text, so a handler that
            // writes to a field from OnCommand is called again from within that call.
            QObject::connect(edit, &QLineEdit::textChanged, &root, [&handler, &controls, id] {
                handler.OnCommand(controls, id, Notification::Changed);
            });
            edit->installEventFilter(notifier);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(child)) {
            QObject::connect(plain, &QPlainTextEdit::textChanged, &root, [&handler, &controls, id] {
                handler.OnCommand(controls, id, Notification::Changed);
            });
            plain->installEventFilter(notifier);
        } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
            // Also fires for changes made by code, and with no choice left when the list is
            // cleared.
            QObject::connect(combo, &QComboBox::currentIndexChanged, &root, [&handler, &controls, id] {
                handler.OnCommand(controls, id, Notification::Selected);
            });
        } else if (auto* area = qobject_cast<DrawArea*>(child)) {
            PaintThroughHandler(area, handler, controls, id);
        } else if (auto* list = qobject_cast<QListWidget*>(child)) {
            // Follows the current row, so a click on the row that is already current reports
            // nothing.
            QObject::connect(list, &QListWidget::currentRowChanged, &root, [&handler, &controls, id] {
                handler.OnCommand(controls, id, Notification::Selected);
            });
        }
    }
}

} // namespace velmar::platform
