// A path's nodes as whole device pixels and drawing instructions, as its Draw traces them.
#pragma once

#include "core/Matrix.h"
#include "core/Pixel.h"
#include "model/PathObject.h"
#include "platform/DeviceContext.h"

namespace velmar::raster {

// pixels and instructions hold CountNodes() entries.
// scale: the points count in 1/scale pixel (a smooth device's TraceScale).
inline void PathPixels(const PathObject& path, Matrix view, platform::DevicePoint* pixels, u8* instructions,
                       int scale = 1) {
    if (scale != 1) {
        Matrix fine = view;
        fine.Multiply({static_cast<double>(scale), 0, 0, static_cast<double>(scale), 0, 0});
        view = fine;
    }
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

} // namespace velmar::raster
