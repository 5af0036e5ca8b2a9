// Bringing a new object into sight: a generator's shape or a paste can land outside the visible
// part of the canvas, where the user would see nothing happen.
#pragma once

namespace velmar {

class Document;

// When the selection lies entirely outside the canvas's visible part, moves the view (zoom
// unchanged) so that the selection's centre is in the middle of the canvas; else nothing. Callers
// repaint. False when the view did not move.
bool ScrollSelectionIntoView(Document& document);

} // namespace velmar
