// The dock "Ebenen": one row per layer, topmost first, with its visibility, lock, name and object
// count and the current layer marked; the buttons and the context menu run the layer operations.
#pragma once

#include "platform/LayerList.h"

#include <memory>

namespace velmar {

class Document;

namespace platform {
class MainWindow;
}

class LayersPanel : public platform::LayerListHandler {
public:
    // The panel's dock on owner, hidden; null when the window system has none.
    static std::unique_ptr<LayersPanel> Create(Document& document, platform::MainWindow& owner);

    // Reads the layers into the list again.
    void Refresh();
    platform::LayerList& List() { return *list_; }
    const platform::LayerList& List() const { return *list_; }

    u32 RowCount() const override;
    platform::LayerRow Row(u32 row) const override;
    u32 CurrentRow() const override;
    bool IsActionEnabled(platform::LayerAction action) const override;
    void OnChooseRow(u32 row) override;
    void OnToggleHidden(u32 row) override;
    void OnToggleLocked(u32 row) override;
    void OnRename(u32 row, const std::string& name) override;
    void OnMoveRow(u32 from, u32 to) override;
    void OnAction(platform::LayerAction action) override;

private:
    explicit LayersPanel(Document& document) : document_(document) {}

    // The layer index of a row, and back: row 0 is the topmost layer.
    u32 LayerIndex(u32 row) const;
    // Asks before a layer with objects goes; refuses the last layer.
    void DeleteCurrentLayer();
    // After an operation: the list, the canvas and the panel show the drawing again.
    void Changed();

    Document& document_;
    std::unique_ptr<platform::LayerList> list_;
};

// Creates the panel on first use and shows it, or hides it.
void ShowLayersPanel(Document& document, platform::MainWindow* owner);
void HideLayersPanel();
bool IsLayersPanelShown();
// Reads the layers into the list again; nothing before the panel exists.
void RefreshLayersPanel();
// The menu entry "Ebenen...": shows or hides the panel, with its check mark.
void ToggleLayersPanel(Document& document);
// Destroys the panel, as when its owner window goes.
void DiscardLayersPanel();
// The panel, or null before it exists (for tests).
LayersPanel* TheLayersPanel();

} // namespace velmar
