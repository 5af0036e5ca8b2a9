// The selection list of the document: adding in document order and removing objects.
#pragma once

#include "core/PointerArray.h"

namespace velmar {

class Document;
class GraphicObject;

// Orders two document order keys entry by entry; a prefix comes first. -1, 0 or 1.
int CompareOrderKeys(const U32Array& a, const U32Array& b);

// Adds object in document order (toggle: removes it when already selected). A child whose group
// directly precedes it is not added; a container added removes its listed direct children.
void AddToSelection(Document& document, GraphicObject* object, bool toggle);

// Removes object from the selection and clears its selected bit; null empties the selection.
void Deselect(Document& document, GraphicObject* object);

} // namespace velmar
