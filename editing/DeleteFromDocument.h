// Deleting objects, or with the node-editing tools the selected nodes of the selected path.
#pragma once

#include <vector>

namespace velmar {

class Document;
class GraphicObject;

// object given: takes it out of the selection and destroys it (hidden ones too). Null: with the
// select, scroll, zoom and path tools every selected object; with the node, text, rectangle and
// ellipse tools DeleteSelectedNodesOfPath. Ends with the status text and the properties panel.
void DeleteFromDocument(Document& document, GraphicObject* object);

// The same for many objects at once, in one pass over the selection: what DeleteFromDocument
// does for each of them, last to first. An object inside another one of the list goes with it.
void DeleteObjects(Document& document, const std::vector<GraphicObject*>& objects);

// The node tools' part of it: the selected nodes of the first selected path, and the path itself
// when fewer than two nodes remain. Other kinds are left alone.
void DeleteSelectedNodesOfPath(Document& document);

} // namespace velmar
