// Selecting every object that lies directly in a layer.
#pragma once

namespace velmar {

class Document;

// The selection becomes every direct child of every layer that is not locked, in document order.
void SelectLayerObjects(Document& document);
// The same over the visible layers only, leaving out hidden objects: what the user sees.
void SelectVisibleObjects(Document& document);
// Whether any layer holds an object.
bool DrawingHasObject(const Document& document);

} // namespace velmar
