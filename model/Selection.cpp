// Selection list operations: insertion by document order key, removal, clearing, restriction.
#include "model/Selection.h"

#include "model/Document.h"
#include "model/Layer.h"
#include "model/SelectionStatus.h"

namespace velmar {

int CompareOrderKeys(const U32Array& a, const U32Array& b) {
    const u32 n = a.Count() < b.Count() ? a.Count() : b.Count();
    for (u32 i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    if (a.Count() == b.Count())
        return 0;
    return a.Count() < b.Count() ? -1 : 1;
}

u32 InsertionPosition(const PointerArray& selection, const U32Array& key) {
    U32Array entryKey;
    u32 low = 0;
    u32 high = selection.Count();
    while (low < high) {
        const u32 mid = low + (high - low) / 2;
        selection[mid]->DocumentOrderKey(entryKey);
        if (CompareOrderKeys(entryKey, key) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

namespace {

// Index of object in the list, searched from the end (removals mostly take the last entries).
int ListedIndex(const PointerArray& selection, const GraphicObject* object) {
    for (u32 i = selection.Count(); i-- > 0;)
        if (selection[i] == object)
            return static_cast<int>(i);
    return -1;
}

void RemoveListed(Document& document, GraphicObject* object) {
    const int index = ListedIndex(document.Selection, object);
    if (index < 0)
        return;
    object->SetSelected(false);
    document.Selection.RemoveAt(static_cast<u32>(index));
}

} // namespace

void AddToSelection(Document& document, GraphicObject* object, bool toggle) {
    // What a locked layer holds stays out of reach of every command on the selection.
    if (!object || IsInLockedLayer(*object))
        return;
    if (toggle && object->IsSelected()) {
        Deselect(document, object);
        return;
    }
    // An object that is neither selected nor a container, in a container that is not selected
    // either, goes where its key puts it: it waits to join the list in one merge.
    const GraphicObject* parent = object->GetParent();
    if (!object->IsSelected() && !IsContainerKind(object->Kind()) && !(parent && parent->IsSelected())) {
        document.Selection.AddWaiting(object);
        object->SetSelected(true);
        SelectionChanged(document);
        return;
    }
    PointerArray& selection = document.Selection;
    U32Array key;
    object->DocumentOrderKey(key);
    const u32 pos = InsertionPosition(selection, key);
    if (selection.At(pos) == object)
        return;
    if (pos != 0 && pos != selection.Count() && selection[pos - 1] == object->GetParent())
        return;
    if (IsContainerKind(object->Kind()))
        while (pos < selection.Count() && object->IndexOf(selection[pos]) != -1)
            RemoveListed(document, selection[pos]);
    selection.Insert(pos, object);
    object->SetSelected(true);
    SelectionChanged(document);
}

void Deselect(Document& document, GraphicObject* object) {
    PointerArray& selection = document.Selection;
    if (!object) {
        for (GraphicObject* listed : selection)
            listed->SetSelected(false);
        selection.Clear();
    } else {
        RemoveListed(document, object);
    }
    SelectionChanged(document);
}

void AppendToSelection(Document& document, GraphicObject* object) {
    if (!object)
        return;
    document.Selection.Append(object);
    object->SetSelected(true);
}

bool RestrictSelectionToOnePath(Document& document) {
    PointerArray& selection = document.Selection;
    bool changed = false;
    for (u32 i = selection.Count(); i-- > 0;) {
        if (selection[i]->Kind() != ObjectKind::Path) {
            RemoveListed(document, selection[i]);
            changed = true;
        }
    }
    while (selection.Count() > 1) {
        RemoveListed(document, selection.Last());
        changed = true;
    }
    if (changed)
        SelectionChanged(document);
    else
        UpdateSelectionStatus(document);
    return changed;
}

} // namespace velmar
