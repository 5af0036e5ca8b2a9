// The status bar text that describes the selection, and the refresh every selection change ends with.
#pragma once

#include "core/String.h"

namespace velmar {

class Document;

// Empty for no selection, the object's own description for one, "Auswahl mit %ld Objekten" else.
String SelectionStatusText(Document& document);
// Puts SelectionStatusText into the status bar's message field.
void UpdateSelectionStatus(Document& document);
// Status text and properties panel, as after every change of the selection.
void SelectionChanged(Document& document);

} // namespace velmar
