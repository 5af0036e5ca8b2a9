// Combining selected objects of one kind into the first one, and breaking a path into its subpaths.
#pragma once

#include "core/Types.h"

namespace velmar {

class Document;

// How often the kind changes along the selection, counted from kind 0 and stopping above 1:
// 0 for no selection, 1 when every selected object has the same kind.
u32 CountKindRuns(Document& document);
// Offers every further selected object to the first one (Append); those it takes are deleted.
void CombineSelection(Document& document);
// Splits every subpath after the first off the first selected path into a new path on top of
// its parent; all pieces end up selected.
void UncombineSelection(Document& document);

} // namespace velmar
