// What the window system hands to the window logic: paint, mouse and key input of the canvas and
// the frame, menu commands, the opening of the edit menu and the palette's controls.
#pragma once

#include "app/canvas/ViewExtent.h"
#include "core/Types.h"

#include <string>
#include <vector>

namespace velmar::platform {
class DeviceContext;
}

namespace velmar {

// Modifier and button bits of the mouse flags word.
constexpr u32 kMouseLeftButton = 1;
constexpr u32 kMouseRightButton = 2;
constexpr u32 kMouseShift = 4;
constexpr u32 kMouseCtrl = 8;
constexpr u32 kMouseAlt = 16; // leaves the pointer free of snapping

// Key codes of the key handlers.
constexpr int kKeyEscape = 0x1B;
constexpr int kKeySpace = 0x20;
constexpr int kKeyDelete = 0x2E;
constexpr int kKeyLeft = 0x25;
constexpr int kKeyUp = 0x26;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDown = 0x28;

// Paints the whole canvas into dc; the background has been cleared with the window colour.
void OnCanvasPaint(platform::DeviceContext& dc);
void OnCanvasMouseDown(u32 flags, int x, int y);
void OnCanvasMouseMove(u32 flags, int x, int y);
void OnCanvasMouseUp(u32 flags, int x, int y);
void OnCanvasRightButtonUp(int x, int y);
// A double click: true when it was taken (a text opened for editing); otherwise it is a press.
bool OnCanvasDoubleClick(u32 flags, int x, int y);
// The text editor over the canvas ended: committed with its text, or cancelled.
void OnInPlaceTextDone(bool commit, const std::string& text);
// The mouse wheel turned by steps (positive: away from the user) at pixel (x, y): scrolls the
// view up or down, with Shift sideways, with Ctrl zooms one step of the zoom tool's table.
void OnCanvasWheel(int steps, u32 flags, int x, int y);
// Key presses and releases of the frame and the canvas (auto-repeat already filtered out, except
// for the arrow keys, which repeat their nudge while held).
void OnWindowKeyDown(int key, u32 flags);
void OnWindowKeyUp(int key, u32 flags);
// A menu command or accelerator; false for an id nobody handles.
bool OnWindowCommand(int id);
// The main window is about to close (its close box, "&Beenden"); false keeps it open.
bool OnWindowClose();

// The edit menu entries that depend on the state, computed when the menu is about to open.
struct EditMenuState {
    bool paste = false;     // "&Einfügen": the clipboard offers text
    bool selection = false; // copy, cut, delete, "&Isometrie" and the four transform dialogs
    bool objects = false;   // "Alles auswählen": the drawing has an object
    bool undo = false;      // "&Rückgängig": a step to take back
    bool redo = false;      // "&Wiederherstellen": a step to redo
};
EditMenuState OnEditMenuAboutToShow(bool clipboardHasText);

// The entries of "Zuletzt geöffnet", newest first, with their access keys; the command of entry
// i is kRecentFileFirstId + i.
std::vector<std::string> RecentFileMenuTexts();
// Whether a file dragged over the window would be opened by a drop; the files dropped, opened
// one after the other as Open would.
bool AcceptsDroppedFile(const std::string& path);
void OnFilesDropped(const std::vector<std::string>& paths);

// The canvas scrollbars as the view stands now, and a scrollbar moved by the user to value.
ScrollBars CanvasScrollBars(int canvasWidth, int canvasHeight);
void OnCanvasScrollBar(bool horizontal, int value);

// The palette: its initialisation, a click on a tool button, the focus entering the zoom field.
void OnPaletteInit();
void OnPaletteCommand(int id, bool checked);
void OnZoomFieldFocus();

} // namespace velmar
