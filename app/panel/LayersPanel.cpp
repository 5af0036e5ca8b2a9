// The rows of the layers panel, what its toggles, buttons and menu do, and its one instance.
#include "app/panel/LayersPanel.h"

#include "app/Application.h"
#include "app/canvas/View.h"
#include "app/commands/CommandId.h"
#include "editing/LayerCommands.h"
#include "editing/MoveToLayer.h"
#include "model/Document.h"
#include "model/Layer.h"
#include "platform/MainWindow.h"
#include "platform/Ui.h"

namespace velmar {

namespace {

// Connects the dock's list with the layers of the document and holds the one panel in a
// function-local static. The list asks for rows through Row, CurrentRow and IsActionEnabled and
// reports clicks through the On... methods, which call the layer operations and then reread the
// list. Rows count from the top while layer indices count from the bottom, so row numbers pass
// through LayerIndex before they reach the document. The free functions at the end create, show,
// hide and destroy the panel and do nothing harmful before it exists.
std::unique_ptr<LayersPanel>& Instance() {
    static std::unique_ptr<LayersPanel> panel;
    return panel;
}

// The current layer's index as CurrentLayer would choose it, without making a layer.
u32 CurrentIndex(const Document& document) {
    // An index past the end is clamped to the last layer: 5 with three layers gives 2. With no
    // layers the stored index comes back unchanged and names no layer, so check the count before
    // using it.
    const u32 count = document.LayerCount();
    const u32 current = document.GetCurrentLayerIndex();
    return count == 0 || current < count ? current : count - 1;
}

bool AnyHidden(const Document& document) {
    for (u32 i = 0; i < document.LayerCount(); ++i)
        if (const Layer* layer = document.LayerAt(i); layer && layer->IsHidden())
            return true;
    return false;
}

} // namespace

// A panel is handed out only with a list, which is why the other methods use list_ unchecked. The
// list keeps a reference to the panel as its handler, and the close hook one to owner, so owner
// must outlive the list.
std::unique_ptr<LayersPanel> LayersPanel::Create(Document& document, platform::MainWindow& owner) {
    std::unique_ptr<LayersPanel> panel(new LayersPanel(document));
    panel->list_ = owner.CreateLayerList(*panel);
    if (!panel->list_)
        return nullptr;
    // Closed by its own button, the panel is off as the menu entry would have turned it off.
    panel->list_->SetClosedHook([&owner] { owner.SetMenuChecked(ToInt(CommandId::Layers), false); });
    return panel;
}

u32 LayersPanel::LayerIndex(u32 row) const {
    // With three layers, row 0 is index 2 and row 2 is index 0. The formula is its own inverse, so
    // CurrentRow uses it to turn an index into a row. The argument must be below the layer count,
    // or the unsigned subtraction wraps around.
    return document_.LayerCount() - 1 - row;
}

u32 LayersPanel::RowCount() const {
    return document_.LayerCount();
}

platform::LayerRow LayersPanel::Row(u32 row) const {
    platform::LayerRow shown;
    // A row out of range, as from a list not yet reread, yields a default row instead of an index
    // that wrapped.
    const Layer* layer = row < RowCount() ? document_.LayerAt(LayerIndex(row)) : nullptr;
    if (!layer)
        return shown;
    shown.name = std::string(layer->GetName().View());
    shown.objects = layer->CountObjects();
    shown.hidden = layer->IsHidden() != 0;
    shown.locked = layer->IsLocked();
    shown.current = LayerIndex(row) == CurrentIndex(document_);
    return shown;
}

u32 LayersPanel::CurrentRow() const {
    return RowCount() == 0 ? 0 : LayerIndex(CurrentIndex(document_));
}

bool LayersPanel::IsActionEnabled(platform::LayerAction action) const {
    const u32 count = document_.LayerCount();
    const u32 current = CurrentIndex(document_);
    const Layer* layer = count > 0 ? document_.LayerAt(current) : nullptr;
    switch (action) {
    case platform::LayerAction::New:
        return true;
    case platform::LayerAction::Delete:
        return count > 1;
    case platform::LayerAction::Rename:
        return layer != nullptr;
    case platform::LayerAction::Up:
        // Up means a higher index: of three layers, index 2 is already on top and index 0 cannot
        // go down.
        return count > 0 && current + 1 < count;
    case platform::LayerAction::Down:
        return count > 0 && current > 0;
    case platform::LayerAction::MoveSelection:
        // The selection moves into the current layer, so that layer must be unlocked.
        return layer && !layer->IsLocked() && document_.Selection.Count() > 0;
    case platform::LayerAction::ShowAll:
        return AnyHidden(document_);
    }
    return false;
}

void LayersPanel::Refresh() {
    // A new drawing gets its first layer when something needs it; the list shows it from the start.
    document_.CurrentLayer();
    list_->Refresh();
}

// For operations that can alter what is drawn; choosing or renaming a layer needs just Refresh.
void LayersPanel::Changed() {
    Refresh();
    InvalidateCanvas(true);
}

void LayersPanel::OnChooseRow(u32 row) {
    if (row < RowCount() && SetCurrentLayer(document_, LayerIndex(row)))
        Refresh();
}

void LayersPanel::OnToggleHidden(u32 row) {
    if (const Layer* layer = row < RowCount() ? document_.LayerAt(LayerIndex(row)) : nullptr)
        SetLayerHidden(document_, LayerIndex(row), !layer->IsHidden());
    // Runs even if the row was out of range, which brings the list back in line with the document.
    Changed();
}

void LayersPanel::OnToggleLocked(u32 row) {
    if (const Layer* layer = row < RowCount() ? document_.LayerAt(LayerIndex(row)) : nullptr)
        SetLayerLocked(document_, LayerIndex(row), !layer->IsLocked());
    Changed();
}

void LayersPanel::OnRename(u32 row, const std::string& name) {
    // An emptied name keeps the old one: a row without a name could not be told apart.
    if (row < RowCount() && name.find_first_not_of(" \t") != std::string::npos)
        RenameLayer(document_, LayerIndex(row), name.c_str());
    // Also after a refused name, so that the list shows the kept one again.
    Refresh();
}

void LayersPanel::OnMoveRow(u32 from, u32 to) {
    if (from < RowCount() && to < RowCount())
        MoveLayer(document_, LayerIndex(from), LayerIndex(to));
    Changed();
}

void LayersPanel::DeleteCurrentLayer() {
    // OnAction does not consult IsActionEnabled, so the last layer is guarded here as well.
    if (document_.LayerCount() < 2) {
        ShowMessage("Die letzte Ebene kann nicht gelöscht werden.");
        return;
    }
    const u32 current = CurrentIndex(document_);
    const Layer* layer = document_.LayerAt(current);
    if (!layer)
        return;
    // An empty layer goes without a question; with objects, any answer other than Yes keeps it.
    if (const u32 objects = layer->CountObjects();
        objects > 0 &&
        AskMessage(platform::kMsgYesNo | platform::kMsgIconQuestion,
                   "Die Ebene „%s“ enthält %u Objekte.\r\n\r\nSoll sie mit allen Objekten gelöscht werden?",
                   layer->GetName().CStr(), objects) != platform::kIdYes)
        return;
    DeleteLayer(document_, current);
}

void LayersPanel::OnAction(platform::LayerAction action) {
    const u32 current = CurrentIndex(document_);
    switch (action) {
    case platform::LayerAction::New:
        AddLayerAbove(document_, "");
        break;
    case platform::LayerAction::Delete:
        DeleteCurrentLayer();
        break;
    case platform::LayerAction::Rename:
        if (RowCount() > 0)
            list_->EditName(CurrentRow());
        // Nothing has changed yet: this only opens the name for editing, and the typed name
        // arrives through OnRename.
        return;
    case platform::LayerAction::Up:
        MoveLayer(document_, current, current + 1);
        break;
    case platform::LayerAction::Down:
        // The index is unsigned, so 0 - 1 would become a huge number.
        if (current > 0)
            MoveLayer(document_, current, current - 1);
        break;
    case platform::LayerAction::MoveSelection:
        MoveSelectionToLayer(document_, current);
        break;
    case platform::LayerAction::ShowAll:
        ShowAllLayers(document_);
        break;
    }
    Changed();
}

void ShowLayersPanel(Document& document, platform::MainWindow* owner) {
    std::unique_ptr<LayersPanel>& panel = Instance();
    // The document and owner matter only at creation; an existing panel keeps the ones it was made
    // with.
    if (!panel && owner)
        panel = LayersPanel::Create(document, *owner);
    if (!panel)
        return;
    panel->Refresh();
    panel->List().SetShown(true);
}

void HideLayersPanel() {
    if (LayersPanel* panel = Instance().get())
        panel->List().SetShown(false);
}

bool IsLayersPanelShown() {
    const LayersPanel* panel = Instance().get();
    return panel && panel->List().IsShown();
}

void RefreshLayersPanel() {
    if (LayersPanel* panel = Instance().get())
        panel->Refresh();
}

void ToggleLayersPanel(Document& document) {
    platform::MainWindow* owner = GetMainWindow();
    if (IsLayersPanelShown())
        HideLayersPanel();
    else
        ShowLayersPanel(document, owner);
    // The mark follows the actual state, so it stays off when no panel could be created.
    if (owner)
        owner->SetMenuChecked(ToInt(CommandId::Layers), IsLayersPanelShown());
}

void DiscardLayersPanel() {
    Instance().reset();
}

LayersPanel* TheLayersPanel() {
    return Instance().get();
}

} // namespace velmar
