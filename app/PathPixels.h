// A path's nodes as whole device pixels and drawing instructions, as its Draw traces them, and
// fetching them ahead.
#pragma once

#include "app/Pixel.h"
#include "core/Matrix.h"
#include "model/PathObject.h"
#include "platform/DeviceContext.h"

namespace velmar {

// Asks the cache for the node lists of the object, when it is a path, ahead of mapping them.
inline void PrefetchNodes(const GraphicObject& object) {
    if (object.GetKind() != KindPath)
        return;
    const auto& path = static_cast<const PathObject&>(object);
    __builtin_prefetch(path.Points().Data());
    __builtin_prefetch(path.Types().Data());
}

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
