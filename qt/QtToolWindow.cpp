// Building the tool window from its templates and moving, sizing and showing it.
#include "qt/QtToolWindow.h"

#include "qt/ControlSignals.h"
#include "qt/UiTemplates.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QWindow>
#include <functional>

namespace velmar::platform {

namespace {

// A tool window has no default button and is not closed by Escape; Return leaves the field,
// which applies what was typed there.
class ToolKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* frame = qobject_cast<QWidget*>(watched);
            if (QWidget* field = frame ? frame->focusWidget() : nullptr) {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(field, &tab);
            }
            return true;
        }
        return key == Qt::Key_Escape;
    }
};

// A field takes undo and redo for its own typing; when it has nothing to take back, the keys
// go on to the owner's accelerators and undo the drawing.
class FieldKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo), redo = key->matches(QKeySequence::Redo);
        if (!undo && !redo)
            return false;
        bool own = false;
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            own = undo ? line->isUndoAvailable() : line->isRedoAvailable();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(watched))
            own = undo ? plain->document()->isUndoAvailable() : plain->document()->isRedoAvailable();
        if (own)
            return false;
        event->ignore();
        return true;
    }
};

// Until the owner is first activated, the window manager may still move it to its place; the
// tool window follows it there.
class OwnerPlacement : public QObject {
public:
    OwnerPlacement(QObject* parent, std::function<void()> place)
        : QObject(parent), place_(std::move(place)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate)
            place_();
        if (type == QEvent::WindowActivate)
            deleteLater();
        return false;
    }

private:
    std::function<void()> place_;
};

// The window manager adds the frame only after the window is shown, and the frame is placed only
// once its extents are known; the window then goes to its place again.
class FramePlacement : public QObject {
public:
    FramePlacement(QObject* parent, std::function<void()> place)
        : QObject(parent), place_(std::move(place)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && (type == QEvent::Expose || type == QEvent::Move) && window->frameMargins() != placed_) {
            placed_ = window->frameMargins();
            place_();
        }
        return false;
    }

private:
    std::function<void()> place_;
    QMargins placed_;
};

class InertControls : public DialogControls {
public:
    std::string GetText(int) const override { return {}; }
    void SetText(int, const std::string&) override {}
    bool IsChecked(int) const override { return false; }
    void SetChecked(int, bool) override {}
    void SetEnabled(int, bool) override {}
    void SetFocus(int) override {}
    void SelectRange(int, int, int) override {}
    void EndDialog(int) override {}
};

} // namespace

QtToolWindow::QtToolWindow(QWidget& owner, int frameTemplateId, std::span<const ToolPage> pages)
    : owner_(&owner) {
    frame_ = qobject_cast<QDialog*>(CreateFromTemplate(frameTemplateId, &owner));
    if (!frame_)
        return;
    frame_->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    frame_->setAttribute(Qt::WA_ShowWithoutActivating);
    frame_->setModal(false);
    frame_->installEventFilter(new ToolKeys(frame_));
    for (const ToolPage& toolPage : pages) {
        QWidget* widget = CreateFromTemplate(toolPage.templateId, frame_);
        if (!widget || !toolPage.handler)
            continue;
        widget->hide();
        for (auto* button : widget->findChildren<QPushButton*>())
            button->setAutoDefault(false);
        auto* fieldKeys = new FieldKeys(widget);
        for (auto* field : widget->findChildren<QLineEdit*>())
            field->installEventFilter(fieldKeys);
        for (auto* field : widget->findChildren<QPlainTextEdit*>())
            field->installEventFilter(fieldKeys);
        Page page{toolPage.templateId, widget, std::make_unique<QtDialogControls>(widget)};
        toolPage.handler->OnInit(*page.controls);
        ConnectControls(*widget, *toolPage.handler, *page.controls);
        pages_.push_back(std::move(page));
    }
}

QtToolWindow::~QtToolWindow() {
    delete following_.data();
    // The pages report to handlers that go right after this window.
    delete frame_.data();
}

const QtToolWindow::Page* QtToolWindow::Find(int templateId) const {
    for (const Page& page : pages_)
        if (page.templateId == templateId && page.widget)
            return &page;
    return nullptr;
}

QWidget* QtToolWindow::PageWidget(int templateId) const {
    const Page* page = Find(templateId);
    return page ? page->widget.data() : nullptr;
}

DialogControls& QtToolWindow::Controls(int templateId) {
    static InertControls inert;
    const Page* page = Find(templateId);
    if (!page)
        return inert;
    return *page->controls;
}

PixelSize QtToolWindow::PageSize(int templateId) const {
    const Page* page = Find(templateId);
    return page ? PixelSize{page->widget->width(), page->widget->height()} : PixelSize{};
}

void QtToolWindow::PlacePage(int templateId, int y) {
    if (const Page* page = Find(templateId))
        page->widget->move(0, y);
}

void QtToolWindow::ShowPage(int templateId, bool shown) {
    if (const Page* page = Find(templateId))
        page->widget->setVisible(shown);
}

PixelSize QtToolWindow::ClientSize() const {
    return frame_ ? PixelSize{frame_->width(), frame_->height()} : PixelSize{};
}

void QtToolWindow::SetClientSize(PixelSize size) {
    if (frame_)
        frame_->resize(size.width, size.height);
}

void QtToolWindow::PlaceBesideOwner(int below) {
    if (!frame_ || !owner_)
        return;
    placeBelow_ = below;
    Place();
    if (!following_ && !owner_->isActiveWindow()) {
        following_ = new OwnerPlacement(frame_, [this] { Place(); });
        owner_->installEventFilter(following_);
    }
}

void QtToolWindow::Place() {
    if (!frame_ || !owner_ || placeBelow_ < 0)
        return;
    const QRect owner = owner_->frameGeometry();
    frame_->move(owner.right() + 1 - frame_->frameGeometry().width(), owner.top() + placeBelow_);
}

void QtToolWindow::MoveTo(int screenX, int screenY) {
    placeBelow_ = -1;
    if (frame_)
        frame_->move(screenX, screenY);
}

void QtToolWindow::SetShown(bool shown) {
    if (!frame_)
        return;
    frame_->setVisible(shown);
    if (!shown)
        return;
    if (QWindow* window = frame_->windowHandle(); window && !framePlacement_) {
        framePlacement_ = new FramePlacement(frame_, [this] { Place(); });
        window->installEventFilter(framePlacement_);
    }
    // The width of the window's frame is known once it is shown.
    Place();
}

bool QtToolWindow::IsShown() const {
    return frame_ && frame_->isVisible();
}

void QtToolWindow::Repaint() {
    if (frame_)
        frame_->update();
}

} // namespace velmar::platform
