// Copy, cut and paste of drawing objects through the system clipboard, which carries them as
// native text without layer lines; other pasted text becomes text objects in a new group.
#pragma once

namespace velmar {

class Document;

// Places the selected objects on the clipboard; a selected group gives its members. Nothing
// happens without a selection.
void CopySelection(Document& document);
// CopySelection, then the selection is deleted.
void CutSelection(Document& document);
// Reads the clipboard into the current layer; the pasted objects become the selection. Plain text
// is offered for import as text objects first; a refused import leaves everything unchanged.
void PasteClipboard(Document& document);

} // namespace velmar
