// A modeless tool window docked at the main window's edge (or floating beside it), made of page
// templates stacked in its client area; the window logic shows, places and fills the pages.
#pragma once

#include "platform/DialogControls.h"

#include <functional>
#include <span>

namespace velmar::platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// One page of a tool window: its template and the handler that its controls report to.
struct ToolPage {
    int templateId = 0;
    DialogHandler* handler = nullptr; // not owned; outlives the window
};

class ToolWindow {
public:
    virtual ~ToolWindow() = default;
    // The controls of a page; inert ones for a template the window does not hold.
    virtual DialogControls& Controls(int templateId) = 0;
    // The size of a page as its template lays it out, in pixels.
    virtual PixelSize PageSize(int templateId) const = 0;
    // Puts the page's top-left corner at (0, y) of the client area.
    virtual void PlacePage(int templateId, int y) = 0;
    // Shows a page without taking the focus, or hides it.
    virtual void ShowPage(int templateId, bool shown) = 0;
    virtual PixelSize ClientSize() const = 0;
    virtual void SetClientSize(PixelSize size) = 0;
    // Moves a floating window's top-left corner to a screen point, keeping its size; a docked
    // window keeps its place.
    virtual void MoveTo(int screenX, int screenY) = 0;
    // Called when the user closes the window by its own close button.
    virtual void SetClosedHook(std::function<void()> hook) = 0;
    // The window was closed when the editor last ended, as the remembered layout says.
    virtual bool ClosedLastRun() const = 0;
    // Shows the window without activating it, or hides it.
    virtual void SetShown(bool shown) = 0;
    virtual bool IsShown() const = 0;
    virtual void Repaint() = 0;
};

} // namespace velmar::platform
