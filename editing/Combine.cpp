// Combining and uncombining the selection.
#include "editing/Combine.h"

#include "editing/DeleteFromDocument.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"
#include "model/Visit.h"
#include "text/TextObject.h"

#include <vector>

namespace velmar {

u32 CountKindRuns(Document& document) {
    u32 runs = 0;
    ObjectKind previous = ObjectKind::Base;
    for (GraphicObject* object : document.Selection) {
        const ObjectKind kind = object->Kind();
        if (kind != previous && ++runs > 1)
            return runs;
        previous = kind;
    }
    return runs;
}

void CombineSelection(Document& document) {
    HistoryStep undoStep(document, StepScope::Selection);
    if (document.Selection.IsEmpty())
        return;
    // Deleting shortens the selection while it is walked; every entry is visited once.
    std::vector<GraphicObject*> selected(document.Selection.begin(), document.Selection.end());
    GraphicObject* first = selected.front();
    std::vector<GraphicObject*> taken;
    for (std::size_t i = 1; i < selected.size(); ++i)
        if (first->Append(selected[i]))
            taken.push_back(selected[i]);
    DeleteObjects(document, taken);
}

void UncombineSelection(Document& document) {
    HistoryStep undoStep(document, StepScope::Selection);
    if (document.Selection.IsEmpty())
        return;
    GraphicObject* first = document.Selection[0];
    Group* container = As<Group>(first->GetParent());
    if (!container)
        return;
    // With the path as the only selected object, every piece, appended to the path's parent,
    // sorts behind everything listed and is appended without a search.
    const bool alone = document.Selection.Count() == 1;
    auto place = [&](GraphicObject* piece) {
        container->Insert(piece, &document, false, 0, -1, 0);
        if (alone)
            AppendToSelection(document, piece);
        else
            AddToSelection(document, piece, false);
    };
    if (PathObject* path = As<PathObject>(first)) {
        // All pieces cut in one pass: one at a time would move the rest of the nodes each time.
        for (PathObject* piece : path->SplitOffAll())
            place(piece);
    } else {
        while (GraphicObject* piece = first->SplitOff())
            place(piece);
    }
    SelectionChanged(document);
}

} // namespace velmar
