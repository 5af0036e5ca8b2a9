// Meeting point of two end segments of a path, for joining two open ends at their intersection.
#pragma once

#include "core/Types.h"

namespace velmar {

class PathObject;

// The run that ends with node i (its last segment from node i-1) and the run that starts with node
// j (its first segment to node j+1) are extended or cut back to where their lines meet: when that
// point lies on the ray from node i-1 through node i and on the ray from node j+1 through node j,
// nodes i and j move onto it. For a Bézier end the neighbouring entry is its control point, so the
// curve's end tangent takes part. Nothing happens when the entries are missing or overlap, or when
// the lines meet behind one of the ends. Returns whether the nodes moved.
bool IntersectEndSegments(PathObject& path, u32 i, u32 j);

} // namespace velmar
