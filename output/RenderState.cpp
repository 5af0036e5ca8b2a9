// Tracing device points into the recording path, and document points as device points.
#include "output/RenderState.h"

#include "core/Pixel.h"

namespace velmar {

// Both helpers work on device points: RenderPoint makes one from a document point, and TracePath
// replays an array of them as moves, lines and curves. Each type byte holds a kind and perhaps a
// close flag.
void TracePath(platform::DeviceContext& dc, const platform::DevicePoint* points, const u8* types, u32 count) {
    for (u32 j = 0; j < count; ++j) {
        const u8 kind = types[j] & platform::kTraceMoveTo;
        if (kind == platform::kTraceMoveTo) {
            dc.MoveTo(points[j].x, points[j].y);
        } else if (kind == platform::kTraceLineTo) {
            dc.LineTo(points[j].x, points[j].y);
            if (types[j] & platform::kTraceClose)
                dc.CloseFigure();
        } else if (kind == platform::kTraceBezierTo && j + 2 < count) {
            dc.BezierTo(points[j], points[j + 1], points[j + 2]);
            // Skips the curve's other two points, so the close flag is read from its last one.
            j += 2;
            if (types[j] & platform::kTraceClose)
                dc.CloseFigure();
        }
    }
}

platform::DevicePoint RenderPoint(const Matrix& m, Point p) {
    m.Apply(p.x, p.y);
    return {ToPixel(p.x), ToPixel(p.y)};
}

} // namespace velmar
