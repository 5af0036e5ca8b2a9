// Non-owning lists of graphic objects and the element arrays of a path.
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
