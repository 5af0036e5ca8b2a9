// Deleting the selected nodes of a path ("Löschen" with the node tools).
#pragma once

namespace velmar {

class PathObject;

// Removes every selected node: a straight node goes, a curve anchor between two curves merges them
// into one, a subpath start hands its role to the next node, and a closed subpath whose start goes
// stays closed at its new start. Subpaths left without a segment are removed; a path left with
// fewer than two nodes stays for the caller to decide. Returns whether the path changed.
bool DeleteSelectedNodes(PathObject& path);

} // namespace velmar
