// Selecting every object that lies directly in a layer.
#pragma once

namespace velmar {

class Document;

// The selection becomes every direct child of every layer, in document order.
void SelectLayerObjects(Document& document);

} // namespace velmar
