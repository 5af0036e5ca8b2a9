// List operations on the node arrays of a path that the node editing operations share: taking a
// run of nodes out, putting one in, and reversing one.
#pragma once

#include "core/PointerArray.h"
#include "core/Types.h"

namespace velmar {

class PathObject;

// A run of nodes taken out of a path: points and node-type bytes of equal count.
struct NodeRun {
    PointArray points;
    ByteArray types;

    u32 Count() const { return points.Count(); }
};

// Copies nodes from start on, unit by unit (a line-to or move-to is one unit, a Bézier triple one
// unit of three entries), until limit units are copied, the path ends, or a move-to that is not
// the first unit comes up: the run never reaches into the next subpath, and never splits a
// triple. Only the kind bits are copied. With remove the copied entries leave the path.
NodeRun ExtractSubpath(PathObject& path, u32 start, u32 limit, bool remove);

// Inserts the run before index (appends when index is the count).
void InsertNodes(PathObject& path, u32 index, const NodeRun& run);

// Reverses the run so it describes the same figure in the opposite direction: the points in
// reverse order, each segment keeping its kind, a Bézier segment its two control points (now in
// the opposite order), and a move-to first again.
void ReverseNodes(NodeRun& run);

// What each entry is, reading the Bézier triples from the front as the renderers do.
enum class NodeRole : u8 {
    Node,         // move-to or line-to
    ControlPoint, // first or second entry of a Bézier triple (or of an incomplete one at the end)
    BezierAnchor, // third entry of a Bézier triple
};
ByteArray NodeRoles(const PathObject& path); // one NodeRole per entry
bool IsBezierAnchor(const PathObject& path, u32 i);

} // namespace velmar
