// Escape during a gesture of the mouse tools: the drawing, the selection, the view and the status
// go back to how the press found them, and the release that follows does nothing.
#pragma once

namespace velmar {

class Document;

// Called at a press that starts a gesture, before the tool acts on it.
void RememberGestureStart(Document& document);
// Ends the running gesture as if it had never begun and repaints; false when none runs.
bool CancelGesture(Document& document);

} // namespace velmar
