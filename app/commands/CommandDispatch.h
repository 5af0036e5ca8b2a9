// The command dispatch of the main window: every menu and accelerator id to its operation.
#pragma once

namespace velmar {

class Document;

// Runs the command; false for an id that no operation handles.
bool DispatchCommand(Document& document, int id);

// The "Konzept" toggle and the properties panel toggle (they keep the menu check marks).
void ToggleConceptMode(Document& document);
void ToggleProperties(Document& document);

} // namespace velmar
