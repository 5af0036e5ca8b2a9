// DrawHotspot: the frame of the area, blue when selected, light red otherwise.
#include "model/Hotspot.h"

#include "core/Pixel.h"
#include "draw/DrawObject.h"
#include "platform/DeviceContext.h"
#include "raster/RasterTarget.h"

namespace velmar {

void DrawHotspot(Hotspot& hotspot, platform::DeviceContext& dc, Matrix view) {
    const Rect& area = hotspot.GetArea();
    double x1 = area.left, y1 = area.top, x2 = area.right, y2 = area.bottom;
    view.Apply(x1, y1);
    view.Apply(x2, y2);
    // Whole pixels, in the units of the device's traces.
    const raster::RasterTarget* target = dc.AsRasterTarget();
    const int scale = target ? target->TraceScale() : 1;
    const int l = ToPixel(x1) * scale, t = ToPixel(y1) * scale, r = ToPixel(x2) * scale,
              b = ToPixel(y2) * scale;
    const platform::DevicePoint frame[] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
    const u8 types[] = {platform::kTraceMoveTo, platform::kTraceLineTo, platform::kTraceLineTo,
                        platform::kTraceLineTo, platform::kTraceLineTo};
    dc.SelectSolidPen(1, hotspot.IsSelected() ? 0xFF0000u : 0x8080FFu);
    dc.SelectNullBrush();
    dc.StrokeTrace(frame, types, 5);
}

} // namespace velmar
