// The Qt form of a tool window: a dock widget at the main window's right edge, which the user
// can undock to float or close, whose client area holds the page templates as child widgets.
#pragma once

#include "platform/ToolWindow.h"
#include "qt/QtDialogControls.h"

#include <QDialog>
#include <QDockWidget>
#include <QPointer>
#include <QScrollArea>
#include <memory>
#include <vector>

namespace velmar::platform {

class QtToolWindow : public ToolWindow {
public:
    // Builds the frame template and the pages in a hidden dock widget that the caller adds to
    // the main window; Frame() is null when the frame template does not exist.
    QtToolWindow(QWidget& owner, int frameTemplateId, std::span<const ToolPage> pages);
    ~QtToolWindow() override;
    QtToolWindow(const QtToolWindow&) = delete;
    QtToolWindow& operator=(const QtToolWindow&) = delete;

    // The client area with the pages, and the dock around it.
    QDialog* Frame() const { return frame_; }
    QDockWidget* Dock() const { return dock_; }
    // The widget of a page, or null.
    QWidget* PageWidget(int templateId) const;
    // Set by the main window when the remembered layout had the dock closed.
    void SetClosedLastRun(bool closed) { closedLastRun_ = closed; }

    DialogControls& Controls(int templateId) override;
    PixelSize PageSize(int templateId) const override;
    void PlacePage(int templateId, int y) override;
    void ShowPage(int templateId, bool shown) override;
    PixelSize ClientSize() const override;
    void SetClientSize(PixelSize size) override;
    void MoveTo(int screenX, int screenY) override;
    void SetShown(bool shown) override;
    bool IsShown() const override;
    void Repaint() override;
    void SetClosedHook(std::function<void()> hook) override;
    bool ClosedLastRun() const override { return closedLastRun_; }

private:
    struct Page {
        int templateId = 0;
        QPointer<QWidget> widget;
        std::unique_ptr<QtDialogControls> controls;
    };
    const Page* Find(int templateId) const;

    QPointer<QDockWidget> dock_;
    QPointer<QScrollArea> scroller_;
    QPointer<QDialog> frame_;
    std::vector<Page> pages_;
    bool closedLastRun_ = false;
    std::function<void()> closedHook_;
};

} // namespace velmar::platform
