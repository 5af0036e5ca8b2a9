// A hotspot around the current selection.
#pragma once

namespace velmar {

class Document;

// Adds a new hotspot whose area is the selection's bounds with pen widths; it becomes the only
// selected object. No selection: nothing.
void AddHotspotForSelection(Document& document);

} // namespace velmar
