// "Trennen": splitting a path's subpaths at the selected nodes.
#pragma once

namespace velmar {

class PathObject;

// Opens every closed subpath, then ends a subpath at each selected straight or curve node that is
// followed by another node of its subpath, and starts a new one there at a copy of the node.
// Returns whether the path changed.
bool SplitAtSelectedNodes(PathObject& path);

} // namespace velmar
