// Grouping and ungrouping of the selection.
#include "editing/Grouping.h"

#include "model/Document.h"
#include "model/History.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"

#include "model/Visit.h"
#include "platform/Ui.h"
#include "text/TextObject.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmar {

namespace {

// The nearest layer at or above object.
Layer* LayerAtOrAbove(GraphicObject* object) {
    while (object && !As<Layer>(object))
        object = object->GetParent();
    return As<Layer>(object);
}

Group* ContainerOf(GraphicObject* object) {
    GraphicObject* parent = object->GetParent();
    return As<Group>(parent);
}

// How many levels of groups object holds: 0 for a leaf, 1 for a group of leaves. Walked without
// recursion; linear in the objects below.
int GroupNesting(GraphicObject* object) {
    int deepest = 0;
    std::vector<std::pair<Group*, int>> pending;
    if (Group* group = AsExactly<Group>(object))
        pending.emplace_back(group, 1);
    while (!pending.empty()) {
        auto [group, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (GraphicObject* child : group->Children())
            if (Group* inner = AsExactly<Group>(child))
                pending.emplace_back(inner, depth + 1);
    }
    return deepest;
}

} // namespace

bool GroupSelection(Document& document) {
    HistoryStep undoStep(document, StepScope::Selection);
    // Layers and the document cannot become members of a group.
    std::vector<GraphicObject*> members;
    members.reserve(document.Selection.Count());
    for (GraphicObject* object : document.Selection)
        if (!As<Layer>(object) && !As<Document>(object))
            members.push_back(object);
    if (members.empty())
        return true;
    Layer* layer = LayerAtOrAbove(members.back()->GetParent());
    if (!layer)
        layer = document.CurrentLayer();
    if (!layer)
        return true;
    int nesting = 0;
    for (GraphicObject* member : members)
        nesting = std::max(nesting, GroupNesting(member));
    if (nesting + 1 > kMaxGroupNesting) {
        ShowMessage("Die Gruppe wäre tiefer als %d Ebenen verschachtelt, mehr als eine Datei halten kann; "
                    "es wurde nicht gruppiert.",
                    kMaxGroupNesting);
        return false;
    }
    // Taken out from the last to the first, each one is near the end of its parent's list.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (Group* parent = ContainerOf(*it))
            parent->Detach(*it);
    auto* group = new Group;
    for (GraphicObject* member : members)
        group->Insert(member, nullptr, false, 0, -1, 0);
    Deselect(document, nullptr);
    layer->Insert(group, &document, false, 0, -1, 0);
    AddToSelection(document, group, false);
    return true;
}

void UngroupSelection(Document& document) {
    HistoryStep undoStep(document, StepScope::Selection);
    Group* group = document.Selection.Count() == 1 ? AsExactly<Group>(document.Selection[0]) : nullptr;
    if (!group)
        return;
    Deselect(document, nullptr);
    Group* parent = ContainerOf(group);
    Layer* layer = LayerAtOrAbove(parent);
    if (!parent || !layer) {
        SelectionChanged(document);
        return;
    }
    parent->Detach(group);
    // Members are released while the group still holds a leaf: up to the last child with one.
    u32 released = group->ChildCount();
    while (released > 0 && group->ChildAt(released - 1)->CountObjects() == 0)
        --released;
    std::vector<GraphicObject*> members;
    members.reserve(released);
    for (u32 i = 0; i < released; ++i)
        members.push_back(group->ChildAt(i));
    for (u32 i = released; i-- > 0;)
        group->Detach(members[i]);
    for (GraphicObject* member : members) {
        layer->Insert(member, &document, false, 0, -1, 0);
        AppendToSelection(document, member);
    }
    parent->Discard(group);
    SelectionChanged(document);
}

} // namespace velmar
