// The window system's events handed to the document's tools, painting and dispatch.
#include "app/WindowEvents.h"

#include "app/Application.h"
#include "app/ContextMenu.h"
#include "app/canvas/PaintCanvas.h"
#include "app/canvas/View.h"
#include "app/commands/CommandDispatch.h"
#include "app/commands/RecentFiles.h"
#include "app/dialogs/UnsavedChanges.h"
#include "app/tools/InPlaceText.h"
#include "app/tools/Tools.h"
#include "editing/SelectLayerObjects.h"
#include "model/Document.h"

namespace velmar {

// Passes events of the window system on to the functions that act on them. The handlers that need
// the drawing fetch it from TheDocument at each call and keep no state of their own between
// events. Results go straight back to the window, as with the answers to a double click, a command
// or the closing of the window.
void OnCanvasPaint(platform::DeviceContext& dc) {
    PaintCanvas(TheDocument(), dc);
}
void OnCanvasMouseDown(u32 flags, int x, int y) {
    OnLButtonDown(TheDocument(), flags, x, y);
}
void OnCanvasMouseMove(u32 flags, int x, int y) {
    OnMouseMove(TheDocument(), flags, x, y);
}
void OnCanvasMouseUp(u32 flags, int x, int y) {
    OnLButtonUp(TheDocument(), flags, x, y);
}
void OnCanvasRightButtonUp(int x, int y) {
    ShowContextMenu(TheDocument(), x, y);
}
bool OnCanvasDoubleClick(u32, int x, int y) {
    return EditTextAt(TheDocument(), x, y);
}
void OnInPlaceTextDone(bool commit, const std::string& text) {
    FinishInPlaceText(TheDocument(), commit, text);
}
void OnCanvasWheel(int steps, u32 flags, int x, int y) {
    WheelView(TheDocument(), steps, flags, x, y);
}
void OnWindowKeyDown(int key, u32 flags) {
    OnKeyDown(TheDocument(), key, flags);
}
void OnWindowKeyUp(int key, u32 flags) {
    OnKeyUp(TheDocument(), key, flags);
}
bool OnWindowCommand(int id) {
    return DispatchCommand(TheDocument(), id);
}
bool OnWindowClose() {
    return ConfirmDiscardChanges(TheDocument());
}

EditMenuState OnEditMenuAboutToShow(bool clipboardHasText) {
    Document& document = TheDocument();
    // The values are matched to the fields of EditMenuState by position: paste, selection,
    // objects, undo, redo. All are bool, so a changed order in either place would still compile
    // and enable the wrong entries.
    return {clipboardHasText, document.Selection.Count() > 0, DrawingHasObject(document),
            document.GetHistory().CanUndo(), document.GetHistory().CanRedo()};
}

std::vector<std::string> RecentFileMenuTexts() {
    std::vector<std::string> texts;
    const std::vector<std::string> paths = RecentFiles();
    // The index goes into the text and also determines the entry's command id, so the list must
    // keep the order of RecentFiles, with no path skipped. Without recent files the result is
    // empty.
    for (u32 i = 0; i < paths.size(); ++i)
        texts.push_back(RecentFileMenuText(i, paths[i]));
    return texts;
}

// Looks only at the path and leaves the document alone, so it can be asked while the file is still
// being dragged.
bool AcceptsDroppedFile(const std::string& path) {
    return OpensFromOutside(path);
}

void OnFilesDropped(const std::vector<std::string>& paths) {
    Document& document = TheDocument();
    for (const std::string& path : paths)
        OpenFileFromOutside(document, path);
    // One repaint after the loop covers all the files.
    InvalidateCanvas(true);
}

ScrollBars CanvasScrollBars(int canvasWidth, int canvasHeight) {
    return ComputeScrollBars(TheDocument(), canvasWidth, canvasHeight);
}

void OnCanvasScrollBar(bool horizontal, int value) {
    // The view moves first, then the canvas is asked to repaint, so the new picture shows the
    // scrolled position.
    ScrollViewTo(TheDocument(), horizontal, value);
    InvalidateCanvas(true);
}

} // namespace velmar
