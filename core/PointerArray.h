// Lists of graphic objects and the element arrays of a path. A PointerArray itself owns nothing:
// a Group's list of children is owned by the group, which destroys them; every other list (the
// selection, snapshots) only points.
#pragma once

#include "core/GrowArray.h"
#include "core/Point.h"

namespace velmar {

class GraphicObject;

using PointerArray = GrowArray<GraphicObject*>;
using PointArray = GrowArray<Point>;
using ByteArray = GrowArray<u8>;
using U32Array = GrowArray<u32>;

} // namespace velmar
