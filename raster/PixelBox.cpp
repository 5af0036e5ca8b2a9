// A line one pixel wide stays within a pixel of its points, a wider pen within half its width
// and a little for round ends. Coordinates beyond the direct raster's range are not judged.
#include "raster/PixelBox.h"

#include "core/Pixel.h"
#include "model/Hotspot.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

#include <algorithm>
#include <cmath>

namespace velmar::raster {

namespace {

constexpr int kFastRange = 1 << 20;

// The box of the mapped points, widened by margin; not known when a point lies out of range.
template <class Points> PixelBox BoxOfPoints(const Points& points, u32 count, Matrix view, int margin) {
    PixelBox box;
    if (count == 0) {
        box.known = true;
        return box;
    }
    int left = kFastRange, right = -kFastRange, top = kFastRange, bottom = -kFastRange;
    for (u32 i = 0; i < count; ++i) {
        Point p = points[i];
        view.Apply(p.x, p.y);
        if (!(std::fabs(p.x) < kFastRange && std::fabs(p.y) < kFastRange))
            return box;
        const int x = ToPixel(p.x), y = ToPixel(p.y);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    box = {left - margin, top - margin, right + margin, bottom + margin, true};
    return box;
}

PixelBox PathBox(const PathObject& path, Matrix view, double penScale) {
    const double pen = std::fabs(path.GetPenWidth() * penScale);
    if (!(pen < 1e5))
        return {};
    const int margin = pen < 1.5 ? 1 : static_cast<int>(pen / 2) + 2;
    return BoxOfPoints(path.Points(), path.CountNodes(), view, margin);
}

PixelBox HotspotBox(const Hotspot& hotspot, Matrix view) {
    const Rect& area = hotspot.GetArea();
    const Point corners[] = {{area.left, area.top}, {area.right, area.bottom}};
    return BoxOfPoints(corners, 2, view, 1);
}

} // namespace

PixelBox MeasurePixelBox(const GraphicObject& object, Matrix view, double penScale) {
    return Visit(
        object, [&](const PathObject& path) { return PathBox(path, view, penScale); },
        [&](const TextObject& text) {
            return text.WithPlacedOutline(
                [&](const PathObject& outline) { return PathBox(outline, view, penScale); });
        },
        [&](const Hotspot& hotspot) { return HotspotBox(hotspot, view); },
        [](const Group&) { return PixelBox{}; });
}

} // namespace velmar::raster
