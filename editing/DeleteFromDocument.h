// Deleting objects, or with the node-editing tools the selected nodes of the selected path.
#pragma once

namespace velmar {

class Document;
class GraphicObject;

// object given: takes it out of the selection and destroys it (hidden ones too). Null: with the
// select, scroll, zoom and path tools every selected object; with the node, text, rectangle and
// ellipse tools the selected nodes of the first selected path (DeleteSelectedNodesOfPath). Ends
// with the status text and the properties panel.
void DeleteFromDocument(Document& document, GraphicObject* object);

} // namespace velmar
