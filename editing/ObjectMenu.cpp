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
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

namespace {

// Decides from the selection which object entries are enabled and hands a chosen one to the
// matching editing command. The run asks the same enabling rules as the menu, so a command starts
// only on a selection that meets its condition. The commands get the document rather than an
// object and work on its selection.
GraphicObject* SoleSelected(Document& document) {
    return document.Selection.Count() == 1 ? document.Selection[0] : nullptr;
}

template <class T> T* SoleSelectedAs(Document& document) {
    // An empty or multiple selection passes null on to AsExactly, and the callers count on getting
    // null back.
    return AsExactly<T>(SoleSelected(document));
}

} // namespace

bool ObjectMenuEntryEnabled(Document& document, int entry) {
    const u32 count = document.Selection.Count();
    switch (entry) {
    case ObjectMenuGroup:
        return count >= 2;
    case ObjectMenuUngroup:
        return SoleSelectedAs<Group>(document) != nullptr;
    case ObjectMenuCombine:
        // Two or more objects are not enough: they must also form a single kind run, so a count of
        // 2 with 2 runs stays greyed.
        return count >= 2 && CountKindRuns(document) == 1;
    case ObjectMenuUncombine:
        if (const PathObject* path = SoleSelectedAs<PathObject>(document))
            return path->CountSubpaths() != 1;
        return false;
    case ObjectMenuDelete:
    case ObjectMenuHotspot:
        return count > 0;
    case ObjectMenuTextToPath:
        return SoleSelectedAs<TextObject>(document) != nullptr;
    case ObjectMenuProperties:
        return count == 1;
    default: // "Kopieren" is always greyed
        return false;
    }
}

bool RunObjectMenuEntry(Document& document, int entry, DeleteTarget deleteTarget) {
    HistoryStep undoStep(document, StepScope::Selection);
    // Properties needs its own test, since the enabling rules report it as enabled for a single
    // selected object.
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
        DeleteSelection(document, deleteTarget);
        break;
    case ObjectMenuTextToPath:
        // Opens a HistoryStep of its own, which lives and ends inside undoStep.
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
