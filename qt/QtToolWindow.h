// The Qt form of a tool window: a frameless-to-the-taskbar tool dialog over the main window
// whose client area holds the page templates as child widgets.
#pragma once

#include "platform/ToolWindow.h"
#include "qt/QtDialogControls.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

namespace velmar::platform {

class QtToolWindow : public ToolWindow {
public:
    // Builds the frame template and the pages, hidden; Frame() is null when the frame template
    // does not exist.
    QtToolWindow(QWidget& owner, int frameTemplateId, std::span<const ToolPage> pages);
    ~QtToolWindow() override;
    QtToolWindow(const QtToolWindow&) = delete;
    QtToolWindow& operator=(const QtToolWindow&) = delete;

    QDialog* Frame() const { return frame_; }
    // The widget of a page, or null.
    QWidget* PageWidget(int templateId) const;

    DialogControls& Controls(int templateId) override;
    PixelSize PageSize(int templateId) const override;
    void PlacePage(int templateId, int y) override;
    void ShowPage(int templateId, bool shown) override;
    PixelSize ClientSize() const override;
    void SetClientSize(PixelSize size) override;
    void PlaceBesideOwner(int below) override;
    void MoveTo(int screenX, int screenY) override;
    void SetShown(bool shown) override;
    bool IsShown() const override;
    void Repaint() override;

private:
    struct Page {
        int templateId = 0;
        QPointer<QWidget> widget;
        std::unique_ptr<QtDialogControls> controls;
    };
    const Page* Find(int templateId) const;
    // Puts the window beside the owner as PlaceBesideOwner asked, unless it was moved since.
    void Place();

    QPointer<QWidget> owner_;
    QPointer<QDialog> frame_;
    std::vector<Page> pages_;
    int placeBelow_ = -1;              // distance below the owner's top while the window stays beside it
    QPointer<QObject> following_;      // follows the owner to its place until the owner is activated
    QPointer<QObject> framePlacement_; // places the window again once its frame is known
};

} // namespace velmar::platform
