// Layer operations, each one step of the history (the Insert scope records the document's list of
// layers and how each layer looks).
#include "editing/LayerCommands.h"

#include "model/Document.h"
#include "model/History.h"
#include "model/Layer.h"
#include "model/SelectionStatus.h"

#include <new>
#include <string>
#include <unordered_set>
#include <vector>

namespace velmar {

namespace {

// Takes every object of layer out of the selection, in one pass.
void DeselectObjectsOf(Document& document, const Layer& layer) {
    PointerArray& selection = document.Selection;
    u32 kept = 0;
    // Packs the kept entries to the front in their order: from A, B, C with B on the layer, A and
    // C move to places 0 and 1 and the list is cut to 2. kept never passes i, so no unread entry
    // is overwritten.
    for (u32 i = 0; i < selection.Count(); ++i) {
        GraphicObject* object = selection[i];
        if (LayerOf(*object) == &layer)
            object->SetSelected(false);
        else
            selection[kept++] = object;
    }
    // Nothing was taken out, so the status needs no update.
    if (kept == selection.Count())
        return;
    selection.Truncate(kept);
    SelectionChanged(document);
}

// The position of layer among the document's children, which are all layers.
u32 PositionOf(const Document& document, const Layer& layer) {
    // The layer must be a child of the document; a negative result would turn into a huge
    // position.
    return static_cast<u32>(document.IndexOf(&layer));
}

} // namespace

int FindLayer(const Document& document, const char* name) {
    for (u32 i = 0; i < document.LayerCount(); ++i)
        if (const Layer* layer = document.LayerAt(i); layer && layer->GetName() == name)
            return static_cast<int>(i);
    return -1;
}

String NewLayerName(const Document& document) {
    // The views point into the layers' own names, which holds because no layer is renamed or
    // removed while the set is in use.
    std::unordered_set<std::string_view> taken;
    for (u32 i = 0; i < document.LayerCount(); ++i)
        if (const Layer* layer = document.LayerAt(i))
            taken.insert(layer->GetName().View());
    String name;
    // With three layers "Ebene 4" is tried first, then 5 and so on. The loop ends, since there are
    // no more taken names than layers.
    for (u32 n = document.LayerCount() + 1;; ++n)
        if (!taken.count(name.Format("Ebene %u", n)))
            return name;
}

Layer* AddLayerAbove(Document& document, const char* name) {
    HistoryStep step(document, StepScope::Insert);
    auto* layer = new (std::nothrow) Layer;
    if (!layer)
        return nullptr;
    layer->SetName(name && *name ? name : NewLayerName(document).CStr());
    GraphicObject* with = layer;
    const u32 count = document.LayerCount();
    const u32 current = document.GetCurrentLayerIndex();
    // One place above the current layer: of three layers with current 1 the new one goes to 2. A
    // current index out of range counts as the top layer and gives 3; an empty document gives 0.
    const u32 at = count == 0 ? 0 : (current < count ? current : count - 1) + 1;
    document.SpliceChildren(at, 0, &with, 1);
    layer->Attach(&document, &document, 0);
    document.SetCurrentLayerIndex(at);
    return layer;
}

bool DeleteLayer(Document& document, u32 index) {
    Layer* layer = document.LayerAt(index);
    // The document keeps at least one layer. Refusing before the step is opened leaves the history
    // untouched.
    if (!layer || document.LayerCount() < 2)
        return false;
    HistoryStep step(document, StepScope::Insert);
    // Must happen while the layer still exists, or the selection would keep pointers to objects
    // discarded with it.
    DeselectObjectsOf(document, *layer);
    const u32 current = document.GetCurrentLayerIndex();
    document.Detach(layer);
    document.Discard(layer);
    // Deleting layer 1 with current 3 gives 2, which is the same layer one place lower. Deleting
    // the current layer moves to the one below it; at index 0 the index stays and the layer that
    // was above takes its place.
    if (current > index || (current == index && index > 0))
        document.SetCurrentLayerIndex(current - 1);
    else if (current >= document.LayerCount())
        document.SetCurrentLayerIndex(document.LayerCount() - 1);
    return true;
}

bool RenameLayer(Document& document, u32 index, const char* name) {
    Layer* layer = document.LayerAt(index);
    if (!layer)
        return false;
    String oneLine(name ? name : "");
    oneLine.ReplaceChar('\r', ' ');
    oneLine.ReplaceChar('\n', ' ');
    // Compared after the line breaks are replaced, so a name that differs only by them opens no
    // history step. Each character becomes its own space: a CR LF pair leaves two.
    if (layer->GetName() == oneLine)
        return false;
    HistoryStep step(document, StepScope::Insert);
    layer->SetName(oneLine.CStr());
    return true;
}

bool MoveLayer(Document& document, u32 from, u32 to) {
    const u32 count = document.LayerCount();
    if (from >= count || to >= count || from == to)
        return false;
    HistoryStep step(document, StepScope::Insert);
    // Kept as a pointer because its index may change with the move; the position is looked up
    // again after the splice.
    const Layer* current = document.CurrentLayer();
    // The run between the two positions turns by one place.
    const u32 low = from < to ? from : to;
    const u32 high = from < to ? to : from;
    std::vector<GraphicObject*> run;
    run.reserve(high - low + 1);
    // Moving 1 to 3 writes the old layers 2, 3, 1 to places 1 to 3; moving 3 to 1 writes 3, 1, 2.
    // As many layers go in as come out, so those outside the run stay put.
    if (from < to) {
        for (u32 i = low + 1; i <= high; ++i)
            run.push_back(document.ChildAt(i));
        run.push_back(document.ChildAt(from));
    } else {
        run.push_back(document.ChildAt(from));
        for (u32 i = low; i < high; ++i)
            run.push_back(document.ChildAt(i));
    }
    document.SpliceChildren(low, static_cast<u32>(run.size()), run.data(), static_cast<u32>(run.size()));
    if (current)
        document.SetCurrentLayerIndex(PositionOf(document, *current));
    return true;
}

bool SetLayerHidden(Document& document, u32 index, bool hidden) {
    Layer* layer = document.LayerAt(index);
    if (!layer || (layer->IsHidden() != 0) == hidden)
        return false;
    HistoryStep step(document, StepScope::Insert);
    layer->SetHidden(hidden);
    // Objects on a hidden layer must not stay selected. Showing the layer again does not bring
    // their selection back.
    if (hidden)
        DeselectObjectsOf(document, *layer);
    return true;
}

bool SetLayerLocked(Document& document, u32 index, bool locked) {
    Layer* layer = document.LayerAt(index);
    if (!layer || layer->IsLocked() == locked)
        return false;
    HistoryStep step(document, StepScope::Insert);
    layer->SetLocked(locked);
    if (locked)
        DeselectObjectsOf(document, *layer);
    return true;
}

bool ShowAllLayers(Document& document) {
    HistoryStep step(document, StepScope::Insert);
    bool any = false;
    for (u32 i = 0; i < document.LayerCount(); ++i) {
        Layer* layer = document.LayerAt(i);
        if (layer && layer->IsHidden()) {
            layer->SetHidden(false);
            any = true;
        }
    }
    return any;
}

bool SetCurrentLayer(Document& document, u32 index) {
    if (index >= document.LayerCount())
        return false;
    // Opens no history step, unlike the other commands here that change the document.
    document.SetCurrentLayerIndex(index);
    return true;
}

String CurrentLayerRefusal(Document& document) {
    String why;
    const Layer* layer = document.CurrentLayer();
    // Locked is tested first, so a layer that is both locked and hidden is reported as locked. The
    // text stays empty when the layer is neither or there is no current layer.
    if (layer && layer->IsLocked())
        why.Format("Die aktuelle Ebene „%s“ ist gesperrt.", layer->GetName().CStr());
    else if (layer && layer->IsHidden())
        why.Format("Die aktuelle Ebene „%s“ ist ausgeblendet.", layer->GetName().CStr());
    return why;
}

} // namespace velmar
