// Document: construction values, layers, adding objects, New, and the root's bounds and hit test.
#include "model/Document.h"

#include "model/Layer.h"
#include "model/Selection.h"

#include <cstring>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velmar {

DocumentView DocumentView::Initial() {
    DocumentView view;
    const double scale = view.ZoomFactor * PixelsPerPoint;
    view.ViewMatrix.PreTranslate(100, 800);
    view.ViewMatrix.PreScale(scale, -scale);
    view.InverseViewMatrix.Invert(view.ViewMatrix);
    return view;
}

Document::Document() {
    SetId(1);
}

Layer* Document::LayerAt(u32 i) const {
    GraphicObject* child = ChildAt(i);
    return child && child->Kind() == ObjectKind::Layer ? static_cast<Layer*>(child) : nullptr;
}

Layer* Document::AppendLayer() {
    Layer* layer = new (std::nothrow) Layer;
    if (!layer)
        return nullptr;
    const u32 before = ChildCount();
    InsertChildAt(layer, -1);
    if (ChildCount() == before) { // the array could not grow
        delete layer;
        return nullptr;
    }
    layer->Attach(this, this, 0);
    currentLayer_ = LayerCount() - 1;
    return layer;
}

Layer* Document::CurrentLayer() {
    if (LayerCount() == 0 && !AppendLayer())
        return nullptr;
    if (currentLayer_ >= LayerCount())
        currentLayer_ = LayerCount() - 1;
    return LayerAt(currentLayer_);
}

Layer* Document::NewLayer(const char* name, const char* options) {
    Layer* layer = CurrentLayer();
    if (!layer)
        return nullptr;
    if (layer->CountObjects() >= 1) {
        layer = AppendLayer();
        if (!layer)
            return nullptr;
    }
    layer->SetName(name);
    layer->SetHidden(options && std::strchr(options, 'v') != nullptr);
    layer->SetLocked(options && std::strchr(options, 'e') != nullptr);
    return layer;
}

bool Document::AddObject(GraphicObject* obj) {
    Layer* layer = obj ? CurrentLayer() : nullptr;
    if (!layer || layer->IsLocked())
        return false;
    layer->Insert(obj, this, false, 0, -1, 0);
    Deselect(*this, nullptr);
    AddToSelection(*this, obj, false);
    return true;
}

void Document::Reset() {
    Tool.ToolState = 0;
    Deselect(*this, nullptr);
    FileName.Clear();
    currentLayer_ = kNoLayer;
    Style = CurrentStyle{};
    Style.PenWidth = CurrentStyle::kResetPenWidth;
    history_.Clear();
    DestroyChildren();
    idCounter_ = 1;
}

void Document::SwapDrawing(Document& loaded) noexcept {
    SwapChildren(loaded);
    std::swap(currentLayer_, loaded.currentLayer_);
    std::swap(idCounter_, loaded.idCounter_);
}

u32 Document::SelectInRect(PointerArray& selection, Rect r, u32 mode) {
    if (mode != 4 && mode != 8)
        return SelectChildrenInRect(selection, r, mode);
    // Toggling or removing: each object inside would search the list for its entry and close the
    // gap. Instead the children work on an empty list, which takes what they append, and the
    // entries they took out are dropped afterwards in one pass. Only children of layers are asked
    // (groups answer as a whole), and the only flag a child clears is its own, so the entries to
    // drop are those of layer children whose selected flag went from set to clear, the first
    // entry of each (as a search from the front finds it).
    std::vector<bool> wasSelected(selection.Count());
    for (u32 i = 0; i < selection.Count(); ++i)
        wasSelected[i] = selection[i]->IsSelected();
    PointerArray appended;
    const u32 answer = SelectChildrenInRect(appended, r, mode);
    std::unordered_set<const GraphicObject*> dropped;
    u32 kept = 0;
    for (u32 i = 0; i < selection.Count(); ++i) {
        GraphicObject* listed = selection[i];
        const GraphicObject* parent = listed->GetParent();
        const bool takenOut =
            wasSelected[i] && !listed->IsSelected() && parent && parent->Kind() == ObjectKind::Layer;
        if (takenOut && dropped.insert(listed).second)
            continue;
        selection[kept++] = listed;
    }
    selection.Truncate(kept);
    for (GraphicObject* object : appended)
        selection.Append(object);
    return answer;
}

u32 Document::GetBounds(Rect& out, bool withPen) {
    out = kEmptyBounds;
    return Group::GetBounds(out, withPen);
}

GraphicObject* Document::HitTest(double x, double y, double tolerance) {
    const double inDocument = tolerance / View.ZoomFactor;
    for (u32 i = 0; i < LayerCount(); ++i)
        if (GraphicObject* hit = ChildAt(i)->HitTest(x, y, inDocument))
            return hit;
    return nullptr;
}

} // namespace velmar
