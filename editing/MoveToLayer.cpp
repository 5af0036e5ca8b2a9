// Moving the selection to a layer: each container gives up its moved children in one pass and the
// layer takes them in one, so moving many objects stays linear.
#include "editing/MoveToLayer.h"

#include "model/Document.h"
#include "model/History.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velmar {

namespace {

struct Moving {
    U32Array key; // document order before the move
    GraphicObject* object = nullptr;
};

// The selected objects outside target in document order (a rubber band appends out of order).
std::vector<GraphicObject*> ObjectsToMove(const Document& document, const Layer& target) {
    std::vector<Moving> moving;
    for (GraphicObject* object : document.Selection) {
        if (LayerOf(*object) == &target || !object->GetParent())
            continue;
        moving.push_back({{}, object});
        object->DocumentOrderKey(moving.back().key);
    }
    std::sort(moving.begin(), moving.end(),
              [](const Moving& a, const Moving& b) { return CompareOrderKeys(a.key, b.key) < 0; });
    std::vector<GraphicObject*> objects;
    objects.reserve(moving.size());
    for (const Moving& entry : moving)
        objects.push_back(entry.object);
    return objects;
}

// Every container that gives up an object, once, and the target.
std::vector<Group*> ChangedLists(const std::vector<GraphicObject*>& objects, Layer& target) {
    std::vector<Group*> lists;
    std::unordered_set<const GraphicObject*> listed;
    for (GraphicObject* object : objects)
        if (listed.insert(object->GetParent()).second)
            lists.push_back(static_cast<Group*>(object->GetParent()));
    lists.push_back(&target);
    return lists;
}

} // namespace

bool MoveSelectionToLayer(Document& document, u32 index) {
    Layer* target = document.LayerAt(index);
    if (!target || target->IsLocked())
        return false;
    std::vector<GraphicObject*> objects = ObjectsToMove(document, *target);
    if (objects.empty())
        return false;
    const std::vector<Group*> lists = ChangedLists(objects, *target);
    HistoryStep step(document, lists);

    const std::unordered_set<const GraphicObject*> moving(objects.begin(), objects.end());
    for (Group* list : lists)
        if (list != target)
            list->TakeChildrenIf([&](const GraphicObject* child) { return moving.count(child) != 0; });
    target->SpliceChildren(target->ChildCount(), 0, objects.data(), static_cast<u32>(objects.size()));

    // Those that stayed come first in document order, the moved ones follow on top.
    PointerArray& selection = document.Selection;
    u32 kept = 0;
    for (u32 i = 0; i < selection.Count(); ++i)
        if (!moving.count(selection[i]))
            selection[kept++] = selection[i];
    selection.Truncate(kept);
    for (GraphicObject* object : objects) {
        if (target->IsHidden())
            object->SetSelected(false);
        else
            selection.Append(object);
    }
    SelectionChanged(document);
    return true;
}

} // namespace velmar
