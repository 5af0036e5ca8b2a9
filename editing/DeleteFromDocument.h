// Deleting objects, or the selected nodes of the selected path.
#pragma once

#include <vector>

namespace velmar {

class Document;
class GraphicObject;

// What a delete of the selection takes: every selected object (the select, scroll, zoom and path
// tools), or the selected nodes of the first selected path (the node, text, rectangle and ellipse
// tools).
enum class DeleteTarget { Objects, NodesOfPath };

// Takes object out of the selection and destroys it (hidden ones too); ends with the status text
// and the properties panel.
void DeleteFromDocument(Document& document, GraphicObject& object);
// Deletes the selected objects or DeleteSelectedNodesOfPath, as target says.
void DeleteSelection(Document& document, DeleteTarget target);

// The same for many objects at once, in one pass over the selection: what DeleteFromDocument
// does for each of them, last to first. An object inside another one of the list goes with it.
void DeleteObjects(Document& document, const std::vector<GraphicObject*>& objects);

// The node tools' part of it: the selected nodes of the first selected path, and the path itself
// when fewer than two nodes remain. Other kinds are left alone.
void DeleteSelectedNodesOfPath(Document& document);

} // namespace velmar
