// Deleting objects, or with the node-editing tools the selected nodes of the selected path.
#pragma once

namespace velmar {

class Document;
class GraphicObject;

// object given: takes it out of the selection and destroys it (hidden ones too). Null: with the
// select, scroll, zoom and path tools every selected object; with the node, text, rectangle and
// ellipse tools the selected nodes of the first selected path, and the path itself when fewer
// than two nodes remain. Ends with the status text and the properties panel.
void DeleteFromDocument(Document& document, GraphicObject* object);
// The node tools' part of it: the selected nodes of the first selected path, and the path itself
// when fewer than two nodes remain. Other kinds are left alone.
void DeleteSelectedNodesOfPath(Document& document);

} // namespace velmar
