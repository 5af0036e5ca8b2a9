// Asking whether the changes of the drawing are saved before they would be lost.
#include "app/dialogs/UnsavedChanges.h"

#include "app/commands/FileCommands.h"
#include "model/Document.h"
#include "platform/Ui.h"

namespace velmar {

bool ConfirmDiscardChanges(Document& document) {
    if (!document.GetHistory().IsChanged())
        return true;
    const char* name = document.FileName.IsEmpty() ? "Unbenannt" : document.FileName.CStr();
    switch (AskMessage(platform::kMsgYesNoCancel | platform::kMsgIconQuestion,
                       "Änderungen an '%s' speichern?", name)) {
    case platform::kIdCancel:
        return false;
    case platform::kIdYes:
        SaveDrawing(document);
        return !document.GetHistory().IsChanged();
    default:
        return true;
    }
}

} // namespace velmar
