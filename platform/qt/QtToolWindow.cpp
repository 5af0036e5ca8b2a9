// Building the tool window from its templates and moving, sizing and showing it.
#include "platform/qt/QtToolWindow.h"

#include "platform/qt/ControlSignals.h"
#include "platform/qt/UiTemplates.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace velmar::platform {

namespace {

// A tool window has no default button and is not closed by Escape; Return leaves the field,
// which applies what was typed there.
class ToolKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter sits on the frame, so it sees keys that the focused control left unhandled;
    // returning true swallows the key before QDialog acts on it.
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

// Stands in where Controls() finds no page, so callers still get a usable reference: reads give
// empty or false, writes do nothing.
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
    // A missing template or a root that is no QDialog leaves frame_ null; no pages are made then,
    // and the other methods allow for it.
    frame_ = qobject_cast<QDialog*>(CreateFromTemplate(frameTemplateId, &owner));
    if (!frame_)
        return;
    frame_->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    frame_->setAttribute(Qt::WA_ShowWithoutActivating);
    frame_->setModal(false);
    frame_->installEventFilter(new ToolKeys(frame_));
    for (const ToolPage& spec : pages) {
        QWidget* widget = CreateFromTemplate(spec.templateId, frame_);
        if (!widget || !spec.handler)
            continue;
        // An explicitly hidden child stays hidden when the frame is shown, so each page waits for
        // ShowPage.
        widget->hide();
        // Push buttons inside a QDialog are auto-default; a focused one would be clicked by Return
        // before the filter on the frame saw the key.
        for (auto* button : widget->findChildren<QPushButton*>())
            button->setAutoDefault(false);
        // The controls live on the heap, so the reference given to ConnectControls stays valid
        // when the Page moves into pages_ or the vector grows.
        Page page{spec.templateId, widget, std::make_unique<QtDialogControls>(widget)};
        spec.handler->OnInit(*page.controls);
        ConnectControls(*widget, *spec.handler, *page.controls);
        pages_.push_back(std::move(page));
    }
}

QtToolWindow::~QtToolWindow() {
    // The pages report to handlers that go right after this window.
    delete frame_.data();
}

// A page whose widget pointer is null counts as missing, so callers may use the widget untested;
// with a repeated id the first page wins.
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
    const QRect owner = owner_->frameGeometry();
    // Aligns the right edges: QRect::right() is left + width - 1, so an owner at 100 and 800 wide
    // gives 899 + 1, and a tool window 200 wide goes to x = 700.
    frame_->move(owner.right() + 1 - frame_->frameGeometry().width(), owner.top() + below);
    // The width of the window's frame is known once it is shown; place it again then.
    placeBelow_ = frame_->isVisible() ? -1 : below;
}

// Drops a pending placement, which would otherwise override this position at the next
// SetShown(true).
void QtToolWindow::MoveTo(int screenX, int screenY) {
    placeBelow_ = -1;
    if (frame_)
        frame_->move(screenX, screenY);
}

void QtToolWindow::SetShown(bool shown) {
    if (!frame_)
        return;
    frame_->setVisible(shown);
    // The repeated call finds the window visible and sets placeBelow_ to -1, so later shows leave
    // the position alone.
    if (shown && placeBelow_ >= 0)
        PlaceBesideOwner(placeBelow_);
}

bool QtToolWindow::IsShown() const {
    return frame_ && frame_->isVisible();
}

// update() only queues a paint event, so several calls in a row can end in one repaint.
void QtToolWindow::Repaint() {
    if (frame_)
        frame_->update();
}

} // namespace velmar::platform
