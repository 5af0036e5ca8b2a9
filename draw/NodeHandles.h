// The node overlay of a path: anchors as squares, shown Bézier handles as circles with lines.
#pragma once

#include "platform/DeviceContext.h"

namespace velmar {

class PathObject;

// pixels: the path's nodes mapped to the device, one per node. Sets the 0x40 marks of the handles
// to show when exactly one anchor is selected (they stay in the path).
void DrawNodeHandles(PathObject& path, platform::DeviceContext& dc, const platform::DevicePoint* pixels);

} // namespace velmar
