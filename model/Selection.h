// The selection list of the document, kept in document order: adding, removing, restricting.
// Every change here ends with the status text and the properties panel (SelectionChanged).
#pragma once

#include "core/PointerArray.h"

namespace velmar {

class Document;
class GraphicObject;

// Orders two document order keys entry by entry; a prefix comes first. -1, 0 or 1.
int CompareOrderKeys(const U32Array& a, const U32Array& b);

// The first position of the selection whose entry does not sort before key.
u32 InsertionPosition(const PointerArray& selection, const U32Array& key);

// Adds object in document order (toggle: removes it when already selected). A child whose group
// directly precedes it is not added, nor an object of a locked layer; a container added removes
// its listed direct children.
void AddToSelection(Document& document, GraphicObject* object, bool toggle);

// Removes object from the selection and clears its selected bit; null empties the selection.
void Deselect(Document& document, GraphicObject* object);

// Appends object and sets its selected bit, without search and without the refreshes: for bulk
// callers that know it sorts after every listed entry and refresh once at the end.
void AppendToSelection(Document& document, GraphicObject* object);

// Keeps at most one selected object, and only a path: non-paths go first, then all but the first.
// Returns whether anything was deselected.
bool RestrictSelectionToOnePath(Document& document);

} // namespace velmar
