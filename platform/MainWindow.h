// The main window frame as the window logic in app/ sees it: title, menu check marks, the
// palette and status bar controls, the canvas, closing.
#pragma once

#include "platform/LayerList.h"
#include "platform/PopupEntry.h"
#include "platform/ToolWindow.h"

#include <memory>
#include <span>
#include <string>

namespace velmar::platform {

class CanvasWindow;
class DialogControls;

class MainWindow {
public:
    virtual ~MainWindow() = default;
    // The caption, UTF-8.
    virtual void SetTitle(const std::string& title) = 0;
    // Check marks of menu entries by command id.
    virtual void SetMenuChecked(int commandId, bool checked) = 0;
    virtual bool IsMenuChecked(int commandId) const = 0;
    // Destroys the window; the program ends when the event loop has run out.
    virtual void Close() = 0;
    // Gives the keyboard focus back to the frame, so space and delete reach the tools.
    virtual void FocusFrame() = 0;
    // Waits, briefly, until the shown window has its place and frame on the screen, and fits it
    // into the screen's available area; messages shown after it centre on where it stands.
    virtual void WaitUntilPlaced() {}
    virtual CanvasWindow& Canvas() = 0;
    // The controls of the tool palette (dialog 129) and of the status bar (dialog 131).
    virtual DialogControls& Palette() = 0;
    virtual DialogControls& StatusBar() = 0;
    // Tracks a popup list near control controlId of the palette; returns the chosen id or 0.
    virtual int TrackPaletteMenu(int controlId, std::span<const PopupEntry> entries) = 0;
    // Builds a hidden tool window owned by this window from a frame template and its pages;
    // null when the window system has none.
    virtual std::unique_ptr<ToolWindow> CreateToolWindow(int frameTemplateId,
                                                         std::span<const ToolPage> pages) {
        (void)frameTemplateId, (void)pages;
        return nullptr;
    }
    // Builds the hidden dock with the list of layers, which reports to handler; null when the
    // window system has none.
    virtual std::unique_ptr<LayerList> CreateLayerList(LayerListHandler& handler) {
        (void)handler;
        return nullptr;
    }
};

} // namespace velmar::platform
