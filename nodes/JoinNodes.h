// "Verbinden mit Linie" and "Verbinden an Schnittpunkt": joining two subpath ends of a path.
#pragma once

#include "core/Types.h"

namespace velmar {

class PathObject;

// a and b are two nodes that each start or end a subpath (either order). Their subpaths become one,
// reversed where needed, with a straight segment between the two nodes; the start and the end of
// one subpath close it instead. Returns whether the path changed (false for indexes that are out of
// range, equal, or not a subpath start or end).
bool JoinWithLine(PathObject& path, u32 a, u32 b);

// As JoinWithLine, but the two end segments are then extended or cut back to where they meet, when
// they meet ahead of both ends; otherwise the result is that of JoinWithLine.
bool JoinAtIntersection(PathObject& path, u32 a, u32 b);

} // namespace velmar
