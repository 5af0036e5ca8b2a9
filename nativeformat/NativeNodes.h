// The node lines of a point list ("M", "L", "C", "ClosePath"), shared by the path record and the
// coordinates page of the properties panel.
#pragma once

#include "core/Point.h"
#include "core/String.h"
#include "core/Types.h"
#include "core/Units.h"

namespace velmar {

// Replaces out with the node lines of the list; inMillimetres divides every coordinate by
// PointsPerMillimetre first. Returns the length of the text.
u32 WriteNodes(String& out, const Point* points, const u8* types, u32 count, bool inMillimetres);
// The same lines appended to out; returns the length appended.
u32 AppendNodes(String& out, const Point* points, const u8* types, u32 count, bool inMillimetres);

} // namespace velmar
