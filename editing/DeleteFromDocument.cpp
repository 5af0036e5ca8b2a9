// Deleting objects or selected nodes.
#include "editing/DeleteFromDocument.h"

#include "model/Document.h"
#include "model/History.h"
#include "model/PathObject.h"
#include "model/SelectionStatus.h"
#include "model/Visit.h"
#include "nodes/DeleteSelectedNodes.h"
#include "text/TextObject.h"

#include <unordered_map>
#include <unordered_set>

namespace velmar {

namespace {

using ObjectSet = std::unordered_set<const GraphicObject*>;

bool HasAncestorIn(const GraphicObject* object, const ObjectSet& set) {
    for (const GraphicObject* up = object->GetParent(); up; up = up->GetParent())
        if (set.count(up))
            return true;
    return false;
}

// Takes the objects of set out of the selection, and what lies within them, keeping the order of
// the rest.
void RemoveFromSelection(Document& document, const ObjectSet& set) {
    PointerArray& selection = document.Selection;
    u32 kept = 0;
    for (u32 i = 0; i < selection.Count(); ++i) {
        GraphicObject* listed = selection[i];
        if (set.count(listed))
            listed->SetSelected(false);
        else if (HasAncestorIn(listed, set))
            listed->SetSelected(false);
        else
            selection[kept++] = listed;
    }
    selection.Truncate(kept);
}

void Destroy(GraphicObject* object) {
    if (GraphicObject* parent = object->GetParent())
        parent->RemoveChild(object, true);
}

} // namespace

void DeleteObjects(Document& document, const std::vector<GraphicObject*>& objects) {
    HistoryStep undoStep(document, objects);
    const ObjectSet set(objects.begin(), objects.end());
    // The selection is shortened first, so that destroying each object finds little left in it.
    RemoveFromSelection(document, set);
    // Decided before anything is destroyed: members of listed groups go with their group.
    // Each parent lets go of all its doomed children in one pass.
    std::vector<Group*> parents;
    std::unordered_map<Group*, ObjectSet> doomed;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        Group* container = As<Group>((*it)->GetParent());
        if (!container || HasAncestorIn(*it, set))
            continue;
        auto [slot, added] = doomed.try_emplace(container);
        if (added)
            parents.push_back(container);
        slot->second.insert(*it);
    }
    for (Group* parent : parents) {
        const ObjectSet& children = doomed[parent];
        parent->DestroyChildrenIf([&](const GraphicObject* child) { return children.count(child) != 0; });
    }
    SelectionChanged(document);
}

void DeleteFromDocument(Document& document, GraphicObject& object) {
    HistoryStep undoStep(document, object);
    RemoveFromSelection(document, ObjectSet{&object});
    Destroy(&object);
    SelectionChanged(document);
}

void DeleteSelection(Document& document, DeleteTarget target) {
    if (target == DeleteTarget::Objects)
        DeleteObjects(document, {document.Selection.begin(), document.Selection.end()});
    else
        DeleteSelectedNodesOfPath(document);
}

void DeleteSelectedNodesOfPath(Document& document) {
    HistoryStep undoStep(document, StepScope::Selection);
    if (PathObject* path = As<PathObject>(document.Selection.At(0))) {
        DeleteSelectedNodes(*path);
        if (path->CountNodes() < 2)
            DeleteFromDocument(document, *path);
    }
    SelectionChanged(document);
}

} // namespace velmar
