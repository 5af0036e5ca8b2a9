// The document lives for the whole run; the main window is attached once it exists.
#include "app/Application.h"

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

Document& TheDocument() {
    static Document document;
    return document;
}

platform::MainWindow* GetMainWindow() {
    return MainWindowSlot();
}

void SetMainWindow(platform::MainWindow* window) {
    // The panel is a window of its owner and goes with it.
    if (window != MainWindowSlot()) {
        DiscardPropertiesPanel(TheDocument());
        DiscardLayersPanel();
    }
    MainWindowSlot() = window;
    TheDocument().Windows.Canvas = window ? &window->Canvas() : nullptr;
}

} // namespace velmar
