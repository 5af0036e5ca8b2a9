// Building the tool window from its templates and moving, sizing and showing it.
#include "qt/QtToolWindow.h"

#include "qt/ControlSignals.h"
#include "qt/UiTemplates.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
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

// Tells the window logic when the user closes the dock by its own button.
class DockCloseWatch : public QObject {
public:
    DockCloseWatch(QObject* parent, std::function<void()> closed)
        : QObject(parent), closed_(std::move(closed)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close)
            closed_();
        return false;
    }

private:
    std::function<void()> closed_;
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

QtToolWindow::QtToolWindow(QWidget& owner, int frameTemplateId, std::span<const ToolPage> pages) {
    QWidget* built = CreateFromTemplate(frameTemplateId, nullptr);
    frame_ = qobject_cast<QDialog*>(built);
    if (!frame_) {
        delete built;
        return;
    }
    // The frame template becomes the client area of a dock named after it, which the main
    // window's remembered layout finds again.
    frame_->setWindowFlags(Qt::Widget);
    frame_->setModal(false);
    frame_->installEventFilter(new ToolKeys(frame_));
    dock_ = new QDockWidget(frame_->windowTitle(), &owner);
    dock_->setObjectName(QString("toolWindow%1").arg(frameTemplateId));
    dock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                       QDockWidget::DockWidgetFloatable);
    dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dock_->installEventFilter(new DockCloseWatch(dock_, [this] {
        if (closedHook_)
            closedHook_();
    }));
    dock_->hide();
    // A panel taller than the window scrolls; the pages keep the size their templates give.
    scroller_ = new QScrollArea(dock_);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller_->setWidgetResizable(false);
    scroller_->setWidget(frame_);
    frame_->show();
    dock_->setWidget(scroller_);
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
    // The pages report to handlers that go right after this window.
    delete dock_.data();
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
    if (!frame_)
        return;
    frame_->resize(size.width, size.height);
    // The dock is as wide as the pages with room for the scrollbar a short window needs.
    scroller_->setMinimumWidth(size.width + scroller_->verticalScrollBar()->sizeHint().width());
}

void QtToolWindow::MoveTo(int screenX, int screenY) {
    if (dock_ && dock_->isFloating())
        dock_->move(screenX, screenY);
}

void QtToolWindow::SetShown(bool shown) {
    if (dock_)
        dock_->setVisible(shown);
}

bool QtToolWindow::IsShown() const {
    return dock_ && dock_->isVisible();
}

void QtToolWindow::Repaint() {
    if (frame_)
        frame_->update();
}

void QtToolWindow::SetClosedHook(std::function<void()> hook) {
    closedHook_ = std::move(hook);
}

} // namespace velmar::platform
