// What a person does to the layers themselves: add, delete, rename, reorder, hide, lock, choose
// the current one. Each change is one step of the history; choosing the current layer is none.
// Layers are addressed by their position in the document, 0 the lowest (drawn first).
#pragma once

#include "core/String.h"
#include "core/Types.h"

namespace velmar {

class Document;
class Layer;

// Position of the first layer named exactly name, from the lowest up; -1 when there is none.
int FindLayer(const Document& document, const char* name);

// "Ebene N" with the smallest N from one above the layer count that no layer is named.
String NewLayerName(const Document& document);

// A new empty layer directly above the current one, which it becomes; named name, or
// NewLayerName when name is empty. Null when out of memory.
Layer* AddLayerAbove(Document& document, const char* name);

// Deletes the layer with its objects; the layer below becomes current (the one above when it was
// the lowest). False, and nothing changes, for the last layer or a position beyond the count.
bool DeleteLayer(Document& document, u32 index);

// Line breaks in name become blanks, so the layer line of the file stays one line. False when
// nothing changed.
bool RenameLayer(Document& document, u32 index, const char* name);

// Moves the layer at from to position to, the layers between closing up; the current layer stays
// the same layer. False when nothing changed.
bool MoveLayer(Document& document, u32 from, u32 to);

// Hiding or locking a layer deselects its objects. False when nothing changed.
bool SetLayerHidden(Document& document, u32 index, bool hidden);
bool SetLayerLocked(Document& document, u32 index, bool locked);
// Every hidden layer shown, in one step. False when none was hidden.
bool ShowAllLayers(Document& document);

// The layer new objects go into; false beyond the count.
bool SetCurrentLayer(Document& document, u32 index);

// Why nothing can be added to the current layer ("… ist gesperrt." or "… ist ausgeblendet."), or
// empty when it is editable.
String CurrentLayerRefusal(Document& document);

} // namespace velmar
