// The document lives for the whole run; the main window is attached once it exists.
#include "app/Application.h"

#include "app/Editor.h"
#include "app/panel/LayersPanel.h"
#include "app/panel/PropertiesPanel.h"
#include "model/Document.h"
#include "platform/MainWindow.h"

namespace velmar {

namespace {

platform::MainWindow*& MainWindowSlot() {
    static platform::MainWindow* window = nullptr;
    return window;
}

} // namespace

Editor& TheEditor() {
    static Editor editor;
    return editor;
}

Document& TheDocument() {
    return TheEditor().GetDocument();
}

const EditorWindows& WindowsOf(const Document& document) {
    static const EditorWindows none;
    Editor& editor = TheEditor();
    return &document == &editor.GetDocument() ? editor.Windows : none;
}

platform::MainWindow* GetMainWindow() {
    return MainWindowSlot();
}

void SetMainWindow(platform::MainWindow* window) {
    // The panel is a window of its owner and goes with it.
    if (window != MainWindowSlot()) {
        DiscardPropertiesPanel();
        DiscardLayersPanel();
    }
    MainWindowSlot() = window;
    TheEditor().Windows.Canvas = window ? &window->Canvas() : nullptr;
}

} // namespace velmar
