// The modeless properties panel "Eigenschaften": the pages that fit the selection, stacked, and
// the commands that show, hide and refresh it.
#pragma once

#include "app/panel/PropertyPages.h"
#include "platform/ToolWindow.h"

#include <memory>

namespace velmar {

namespace platform {
class MainWindow;
}

class PropertiesPanel {
public:
    // The panel window on owner with its pages, hidden; null when the window system has none.
    static std::unique_ptr<PropertiesPanel> Create(Document& document, platform::MainWindow& owner);

    // Shows the pages that fit the selection, filled from it, and fits the window to them.
    void Refresh();
    platform::ToolWindow& Window() { return *window_; }
    const platform::ToolWindow& Window() const { return *window_; }

private:
    explicit PropertiesPanel(Document& document);

    Document& document_;
    NamePage name_;
    StylePage style_;
    CoordinatesPage coordinates_;
    FontPage font_;
    TextPage text_;
    std::unique_ptr<platform::ToolWindow> window_; // last: goes before the pages it reports to
};

// Creates the panel on first use; with x and y both at least 1 moves its top-left corner to that
// screen point; shows it without activating it.
void ShowPropertiesPanel(Document& document, platform::MainWindow* owner, int x, int y);
void HidePropertiesPanel(Document& document);
bool IsPropertiesPanelShown(const Document& document);
// Re-reads the selection into the panel; nothing before the panel exists.
void RefreshPropertiesPanel(Document& document);
// The panel of the object's document, placed at a screen point when both coordinates are at least 1.
void ShowPropertiesPanelAt(GraphicObject* object, int screenX, int screenY);
// Destroys the panel, as when its owner window goes.
void DiscardPropertiesPanel();

} // namespace velmar
