// "&Rückgängig" and "&Wiederherstellen": taking back and redoing the steps of the drawing.
#pragma once

namespace velmar {

class Document;

// Take back or redo one step; false when there is none, or while a mouse gesture is under way
// (its anchor and preview belong to the drawing as it is).
bool UndoCommand(Document& document);
bool RedoCommand(Document& document);

} // namespace velmar
