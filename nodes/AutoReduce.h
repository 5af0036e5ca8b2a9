// "Automatisch reduzieren": replacing a run of nodes around the selection by one fitted curve.
#pragma once

#include "geometry/FitRandom.h"

namespace velmar {

class PathObject;

// The run from the first selected node to the end of the selection, widened by the node before it
// and one after it on straight segments and kept within one subpath, is replaced by one Bézier
// segment fitted to its points (FitBezier, which continues the program's FitRandom sequence).
// Nothing happens for fewer than three entries. Returns whether the path changed.
bool AutoReduce(PathObject& path, FitRandom& random = TheFitRandom());

} // namespace velmar
