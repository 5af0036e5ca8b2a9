// Moving the selected objects to another layer.
#pragma once

#include "core/Types.h"

namespace velmar {

class Document;

// Puts the selected objects that lie in other layers on top of the layer at index, in the order
// they were stacked in, keeping their ids; those already in that layer stay where they are. One
// step of the history. Refused (false) for a locked layer or a position beyond the count; false
// too when nothing moved. Objects moved to a hidden layer leave the selection.
bool MoveSelectionToLayer(Document& document, u32 index);

} // namespace velmar
