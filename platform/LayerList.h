// The list of layers in a dock of the main window, topmost layer first, as the window logic in
// app/ sees it. The list asks its handler only for the rows it shows, so a drawing of any number
// of layers lists at once, and hands what the user does back to the handler.
#pragma once

#include "core/Types.h"

#include <functional>
#include <string>

namespace velmar::platform {

// What one row shows.
struct LayerRow {
    std::string name; // UTF-8
    u32 objects = 0;
    bool hidden = false;
    bool locked = false;
    bool current = false;
};

// The buttons below the list and the entries of its context menu.
enum class LayerAction { New, Delete, Rename, Up, Down, MoveSelection, ShowAll };

class LayerListHandler {
public:
    virtual ~LayerListHandler() = default;
    virtual u32 RowCount() const = 0;
    // Row 0 is the topmost layer.
    virtual LayerRow Row(u32 row) const = 0;
    // The row of the current layer.
    virtual u32 CurrentRow() const = 0;
    virtual bool IsActionEnabled(LayerAction action) const = 0;

    // The user clicked a row, its visibility or lock toggle, renamed it in place, dragged a row to
    // the place of another, or chose a button or menu entry (Rename only asks the list to edit).
    virtual void OnChooseRow(u32 row) = 0;
    virtual void OnToggleHidden(u32 row) = 0;
    virtual void OnToggleLocked(u32 row) = 0;
    virtual void OnRename(u32 row, const std::string& name) = 0;
    virtual void OnMoveRow(u32 from, u32 to) = 0;
    virtual void OnAction(LayerAction action) = 0;
};

class LayerList {
public:
    virtual ~LayerList() = default;
    // Reads the rows and the enabled actions again after the drawing changed.
    virtual void Refresh() = 0;
    // Opens the in-place editor on the name of the row.
    virtual void EditName(u32 row) = 0;
    // Shows the dock without activating it, or hides it.
    virtual void SetShown(bool shown) = 0;
    virtual bool IsShown() const = 0;
    // Called when the user closes the dock by its own close button.
    virtual void SetClosedHook(std::function<void()> hook) = 0;
    // The dock was closed when the editor last ended, as the remembered layout says.
    virtual bool ClosedLastRun() const = 0;
};

} // namespace velmar::platform
