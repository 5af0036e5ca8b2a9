// Copy, cut and paste of drawing objects as native text on the system clipboard, and the
// import of any other pasted text as text objects.
#pragma once

#include "core/String.h"

#include <string>

namespace velmar {

class Document;

void CopySelection(Document& document);
void CutSelection(Document& document);
void PasteClipboard(Document& document);

// The native text that imports plain text: one text object per non-empty line, in a group.
// Asks before it starts (wide: without preview) and every 100 lines; false when refused.
bool BuildPlainTextImport(const std::string& text, bool wide, String& out);

} // namespace velmar
