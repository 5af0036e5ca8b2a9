// Placing the editor on the text's baseline and ending it once.
#include "qt/InPlaceTextEditor.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace velmar::platform {

namespace {

constexpr int kMinimumWidth = 40;
constexpr int kRoomToType = 24; // pixels beyond the text, so the caret never hides

} // namespace

InPlaceTextEditor::InPlaceTextEditor(QWidget* canvas, const InPlaceText& request,
                                     std::function<void(bool, const std::string&)> done)
    : QLineEdit(canvas), baselineX_(request.x), baselineY_(request.y), done_(std::move(done)) {
    setObjectName("inPlaceText");
    QFont font(QString::fromStdString(request.font));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(request.pixelSize))));
    font.setBold(request.bold);
    font.setItalic(request.italic);
    setFont(font);
    setText(QString::fromUtf8(request.text.c_str()));
    if (request.selectAll)
        selectAll();
    else
        setCursorPosition(static_cast<int>(text().size()));
    connect(this, &QLineEdit::textChanged, this, [this] { FitToText(); });
    connect(this, &QLineEdit::returnPressed, this, [this] { Finish(true); });
    FitToText();
    show();
    setFocus(Qt::OtherFocusReason);
}

void InPlaceTextEditor::FitToText() {
    const QFontMetrics metrics(font());
    const QMargins margins = textMargins() + contentsMargins();
    const int inner = metrics.horizontalAdvance(text()) + kRoomToType;
    const int width = std::max(kMinimumWidth, inner + margins.left() + margins.right() + 8);
    const int height = sizeHint().height();
    // The text inside sits where it is drawn: its baseline on the text's.
    const int top = baselineY_ - (height - metrics.height()) / 2 - metrics.ascent();
    setGeometry(baselineX_ - margins.left() - 4, top, width, height);
}

void InPlaceTextEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Finish(false);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InPlaceTextEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu or a popup that opens keeps the editing; a click elsewhere commits it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason)
        Finish(true);
}

void InPlaceTextEditor::Dismiss() {
    finished_ = true;
    hide();
    deleteLater();
}

void InPlaceTextEditor::Finish(bool commit) {
    if (finished_)
        return;
    finished_ = true;
    const std::string typed = text().toStdString();
    hide();
    deleteLater();
    done_(commit, typed);
}

} // namespace velmar::platform
