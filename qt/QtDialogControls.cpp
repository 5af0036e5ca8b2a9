// Reading and writing the controls of a template by id.
#include "qt/QtDialogControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace velmar::platform {

// Reads and changes the controls of a window by number, whatever widget class stands behind each
// one. Each access to a control starts with Find, which walks all descendants of the root anew, so
// controls added later are found as well. The caller then casts the result to the classes it
// supports; a missing id or another class makes a read give an empty text or false, and a write do
// nothing. Once the root widget is destroyed, its guarded pointer is null and every lookup fails
// the same way.
QWidget* QtDialogControls::Find(int id) const {
    if (!root_)
        return nullptr;
    const auto children = root_->findChildren<QWidget*>();
    for (QWidget* child : children) {
        // A widget without the property yields an invalid variant, whose toInt is 0; without the
        // first test, looking for id 0 would return any such widget.
        const QVariant value = child->property(kControlIdProperty);
        if (value.isValid() && value.toInt() == id)
            return child;
    }
    return nullptr;
}

std::string QtDialogControls::GetText(int id) const {
    QWidget* w = Find(id);
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        text = edit->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        text = plain->toPlainText();
    else if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        text = combo->currentText();
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        text = group->title();
    return text.toStdString();
}

// A combo box takes the text only when it is editable; otherwise its selection stays, and the text
// is not looked up among its items.
void QtDialogControls::SetText(int id, const std::string& text) {
    QWidget* w = Find(id);
    const QString value = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(value);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(value);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        combo->setEditText(value);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(value);
}

bool QtDialogControls::IsChecked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(Find(id));
    return button && button->isChecked();
}

void QtDialogControls::SetChecked(int id, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(Find(id)))
        button->setChecked(checked);
}

void QtDialogControls::SetEnabled(int id, bool enabled) {
    if (QWidget* w = Find(id))
        w->setEnabled(enabled);
}

void QtDialogControls::SetFocus(int id) {
    if (QWidget* w = Find(id))
        w->setFocus(Qt::OtherFocusReason);
}

void QtDialogControls::SelectRange(int id, int start, int end) {
    QWidget* w = Find(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // A line edit wants a length, not an end position: with 8 characters, start 2 and end -1,
        // last is 8 and 6 characters are selected.
        const int last = end < 0 ? static_cast<int>(edit->text().size()) : end;
        edit->setSelection(start, last - start);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor cursor = plain->textCursor();
        // This moves the anchor too; the KeepAnchor move that follows then stretches the selection
        // from start.
        cursor.setPosition(start);
        if (end < 0)
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        else
            cursor.setPosition(end, QTextCursor::KeepAnchor);
        // textCursor returned a copy, so the selection shows only once it is set back.
        plain->setTextCursor(cursor);
    }
}

void QtDialogControls::SetTabStops(int id, std::span<const int> dialogUnits) {
    auto* plain = qobject_cast<QPlainTextEdit*>(Find(id));
    if (!plain)
        return;
    // A dialog unit across is a quarter of the average character width of the field's font.
    const double unit = plain->fontMetrics().averageCharWidth() / 4.0;
    QList<QTextOption::Tab> tabs;
    // With an average width of 8 pixels the unit is 2, so a stop at 40 lands at 80 pixels.
    for (int stop : dialogUnits)
        tabs.append(QTextOption::Tab(stop * unit, QTextOption::LeftTab));
    // Starting from the present option keeps its alignment and wrapping; only the tabs are
    // replaced.
    QTextOption option = plain->document()->defaultTextOption();
    option.setTabs(tabs);
    plain->document()->setDefaultTextOption(option);
}

void QtDialogControls::Redraw(int id) {
    if (QWidget* w = Find(id))
        w->update();
}

void QtDialogControls::EndDialog(int result) {
    // A root that is a plain child window fails the cast, and the call does nothing.
    if (auto* dialog = qobject_cast<QDialog*>(root_.data()))
        dialog->done(result);
}

} // namespace velmar::platform
