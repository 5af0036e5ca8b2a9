// Converting the selected texts into paths.
#include "editing/TextToPath.h"

#include "editing/DeleteFromDocument.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"
#include "model/Visit.h"
#include "text/ConvertTextToPath.h"
#include "text/TextObject.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velmar {

namespace {

Group* ContainerOf(const GraphicObject& object) {
    return As<Group>(object.GetParent());
}

// Whether every text can simply trade places with its path, in the tree and in the selection:
// when the selection is in document order without repeats and no text's container is listed,
// the path, which takes the text's place among its siblings, sorts where the text stood.
bool PathsTakeTheTextsPlaces(const Document& document, const std::vector<TextObject*>& texts) {
    const PointerArray& selection = document.Selection;
    U32Array previous;
    U32Array key;
    for (u32 i = 0; i < selection.Count(); ++i) {
        selection[i]->DocumentOrderKey(key);
        if (i > 0 && CompareOrderKeys(previous, key) >= 0)
            return false;
        std::swap(previous, key);
    }
    const std::unordered_set<const GraphicObject*> listed(selection.begin(), selection.end());
    for (const TextObject* text : texts) {
        const Group* container = ContainerOf(*text);
        if (!container || listed.count(container))
            return false;
    }
    return true;
}

// Each path listed in its text's place and put in its text's place, all in one pass.
void TradePlaces(Document& document, const std::vector<TextObject*>& texts) {
    std::unordered_map<const GraphicObject*, PathObject*> paths;
    for (TextObject* text : texts) {
        auto* path = new PathObject;
        ConvertTextToPath(*path, *text);
        paths.emplace(text, path);
    }
    for (GraphicObject*& listed : document.Selection) {
        auto found = paths.find(listed);
        if (found == paths.end())
            continue;
        listed->SetSelected(false);
        listed = found->second;
        listed->SetSelected(true);
    }
    // In the order of the selection, which is the order the paths draw their ids in.
    for (TextObject* text : texts)
        ContainerOf(*text)->ReplaceChild(text, paths[text], &document);
}

} // namespace

void ConvertSelectedTextToPaths(Document& document) {
    HistoryStep undoStep(document, StepScope::Selection);
    // Each conversion takes its text out of the selection and adds a path; the texts of the
    // selection as it was are visited once each.
    std::vector<TextObject*> texts;
    for (GraphicObject* object : document.Selection)
        if (TextObject* text = As<TextObject>(object))
            texts.push_back(text);
    if (PathsTakeTheTextsPlaces(document, texts)) {
        TradePlaces(document, texts);
        SelectionChanged(document);
        return;
    }
    for (TextObject* text : texts) {
        Group* container = ContainerOf(*text);
        if (!container)
            continue;
        const int index = container->IndexOf(text);
        auto* path = new PathObject;
        ConvertTextToPath(*path, *text);
        DeleteFromDocument(document, *text);
        // The path takes the text's place among its siblings, with a fresh id.
        container->Insert(path, &document, true, container->GetId(), index, document.NewId());
    }
    SelectionChanged(document);
}

} // namespace velmar
