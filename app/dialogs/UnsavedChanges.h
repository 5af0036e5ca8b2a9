// The question before unsaved changes would be lost (New, Open, closing the window).
#pragma once

namespace velmar {

class Document;

// True when the drawing may be replaced or closed: it has no unsaved changes, or the user saved
// it ("Ja", and the save succeeded) or let the changes go ("Nein"). False on "Abbrechen" and when
// the save failed or was cancelled.
bool ConfirmDiscardChanges(Document& document);

} // namespace velmar
