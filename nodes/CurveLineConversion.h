// "In Kurve" and "In Linie": turning one segment of a path into a curve or a straight line.
#pragma once

#include "core/Types.h"

namespace velmar {

class PathObject;

// a is the node that ends the segment; a subpath start means the closing segment of its closed
// subpath (nothing for an open one). A straight segment gets control points at a third and two
// thirds of its length, so it still looks straight. Returns whether the path changed.
bool ToCurve(PathObject& path, u32 a);

// The same for a curve segment, which loses its two control points.
bool ToLine(PathObject& path, u32 a);

} // namespace velmar
