// A path's nodes as whole device pixels and drawing instructions, as its Draw traces them.
#pragma once

#include "core/Matrix.h"
#include "draw/Pixel.h"
#include "model/PathObject.h"
#include "platform/DeviceContext.h"

namespace velmar {

// pixels and instructions hold CountNodes() entries.
inline void PathPixels(const PathObject& path, Matrix view, platform::DevicePoint* pixels, u8* instructions) {
    const PointArray& points = path.Points();
    const ByteArray& types = path.Types();
    const u32 n = path.CountNodes();
    for (u32 i = 0; i < n; ++i) {
        Point p = points[i];
        view.Apply(p.x, p.y);
        pixels[i] = {ToPixel(p.x), ToPixel(p.y)};
        instructions[i] = types[i] & 7;
    }
}

} // namespace velmar
