// Enabling rules of the object context menu and the commands behind its entries.
#include "editing/ObjectMenu.h"

#include "editing/Combine.h"
#include "editing/DeleteFromDocument.h"
#include "editing/Grouping.h"
#include "editing/HotspotForSelection.h"
#include "editing/TextToPath.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/PathObject.h"

namespace velmar {

namespace {

GraphicObject* SoleSelected(Document& document) {
    return document.Selection.Count() == 1 ? document.Selection[0] : nullptr;
}

bool SoleSelectedIs(Document& document, u32 kind) {
    GraphicObject* object = SoleSelected(document);
    return object && object->GetKind() == kind;
}

} // namespace

bool ObjectMenuEntryEnabled(Document& document, int entry) {
    const u32 count = document.Selection.Count();
    switch (entry) {
    case ObjectMenuGroup:
        return count >= 2;
    case ObjectMenuUngroup:
        return SoleSelectedIs(document, KindGroup);
    case ObjectMenuCombine:
        return count >= 2 && CountKindRuns(document) == 1;
    case ObjectMenuUncombine:
        return SoleSelectedIs(document, KindPath) &&
               static_cast<PathObject*>(document.Selection[0])->CountSubpaths() != 1;
    case ObjectMenuDelete:
    case ObjectMenuHotspot:
        return count > 0;
    case ObjectMenuTextToPath:
        return SoleSelectedIs(document, KindText);
    case ObjectMenuProperties:
        return count == 1;
    default: // "Kopieren" is always greyed
        return false;
    }
}

bool RunObjectMenuEntry(Document& document, int entry) {
    HistoryStep undoStep(document, StepScope::Selection);
    if (entry == ObjectMenuProperties || !ObjectMenuEntryEnabled(document, entry))
        return false;
    switch (entry) {
    case ObjectMenuGroup:
        GroupSelection(document);
        break;
    case ObjectMenuUngroup:
        UngroupSelection(document);
        break;
    case ObjectMenuCombine:
        CombineSelection(document);
        break;
    case ObjectMenuUncombine:
        UncombineSelection(document);
        break;
    case ObjectMenuDelete:
        DeleteFromDocument(document, nullptr);
        break;
    case ObjectMenuTextToPath:
        ConvertSelectedTextToPaths(document);
        break;
    case ObjectMenuHotspot:
        AddHotspotForSelection(document);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace velmar
