// The object context menu of the select, scroll, zoom and path tools: when its entries are
// enabled, and what a chosen entry runs.
#pragma once

#include "editing/DeleteFromDocument.h"

namespace velmar {

class Document;

enum ObjectMenuEntry : int {
    ObjectMenuGroup = 1,      // "Gruppieren"
    ObjectMenuUngroup = 2,    // "Gruppe auflösen"
    ObjectMenuCombine = 3,    // "Kombinieren"
    ObjectMenuUncombine = 4,  // "Kombination auflösen"
    ObjectMenuCopy = 5,       // "Kopieren", always greyed
    ObjectMenuDelete = 6,     // "Löschen"
    ObjectMenuTextToPath = 7, // "Text zu Pfad konvertieren"
    ObjectMenuHotspot = 8,    // "Hotspot an Auswahl"
    ObjectMenuProperties = 9, // "Eigenschaften"
};

bool ObjectMenuEntryEnabled(Document& document, int entry);

// Runs an entry when it is enabled; false when greyed. "Löschen" deletes what deleteTarget says
// (the tool decides). The properties entry belongs to the window and is not run here.
bool RunObjectMenuEntry(Document& document, int entry, DeleteTarget deleteTarget);

} // namespace velmar
