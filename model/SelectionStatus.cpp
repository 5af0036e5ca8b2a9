// Status text of the selection and the refreshes after a selection change.
#include "model/SelectionStatus.h"

#include "model/Document.h"
#include "platform/StatusHooks.h"

namespace velmar {

String SelectionStatusText(Document& document) {
    String text;
    // The count includes objects still waiting to join the ordered list; reading entry 0 below
    // merges them first.
    const u32 count = document.Selection.Count();
    if (count == 1)
        document.Selection[0]->Describe(text);
    else if (count > 1)
        text.Format("Auswahl mit %ld Objekten", static_cast<long>(count));
    return text;
}

void UpdateSelectionStatus(Document& document) {
    // The temporary string dies when this statement ends, so the pointer is valid only during the
    // call.
    platform::CurrentStatusHooks().SetStatusText(SelectionStatusText(document).CStr());
}

void SelectionChanged(Document& document) {
    UpdateSelectionStatus(document);
    // RestrictSelectionToOnePath skips this panel refresh when it deselected nothing.
    platform::CurrentStatusHooks().RefreshPropertiesPanel(document);
}

} // namespace velmar
