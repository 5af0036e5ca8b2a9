// Copy, cut and paste of drawing objects through the system clipboard, which carries them as
// native text without layer lines; other pasted text becomes text objects in a new group.
#pragma once

#include "core/String.h"

namespace velmar {

class Document;

// The clipboard's native text of the selected objects (a selected group gives its members);
// empty without a selection.
String SelectionNativeText(Document& document);
// Fills into, a fresh document, with copies of the selected objects of from, none selected; false
// when nothing is selected.
bool CopySelectionInto(Document& from, Document& into);

// Places the selected objects on the clipboard; a selected group gives its members. Nothing
// happens without a selection.
void CopySelection(Document& document);
// CopySelection, then the selection is deleted.
void CutSelection(Document& document);
// Reads the clipboard into the current layer; the pasted objects become the selection. Plain text
// is offered for import as text objects first; a refused import leaves everything unchanged.
void PasteClipboard(Document& document);

} // namespace velmar
