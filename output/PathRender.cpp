// RenderPath: the nodes as a device path, filled and stroked in the path's own style.
#include "model/PathObject.h"
#include "output/DeviceRenderer.h"

#include "output/RenderState.h"
#include "platform/DeviceTrace.h"

namespace velmar {

namespace {

// Device points and trace instructions of the nodes; returns their number.
u32 RenderNodes(const PathObject& path, const Matrix& m, platform::DevicePoint* points, u8* types) {
    const u32 n = path.CountNodes();
    u32 count = 0;
    for (u32 i = 0; i < n; ++i) {
        const u8 type = path.GetNodeType(i);
        const u8 kind = NodeKind(type);
        if (kind == NodeMoveTo) {
            points[count] = RenderPoint(m, path.GetNode(i));
            types[count++] = platform::kTraceMoveTo;
        } else if (kind == NodeLineTo) {
            points[count] = RenderPoint(m, path.GetNode(i));
            types[count++] = type & 7;
        } else if (kind == NodeBezier && i + 2 < n) {
            for (u32 k = 0; k < 3; ++k) {
                points[count] = RenderPoint(m, path.GetNode(i + k));
                types[count++] = k < 2 ? platform::kTraceBezierTo : (path.GetNodeType(i + 2) & 7);
            }
            i += 2;
        }
    }
    return count;
}

} // namespace

void DeviceRenderer::RenderPath(PathObject& path, Matrix m) {
    const u32 n = path.CountNodes();
    if (n < 2)
        return;
    platform::DeviceTrace trace(n);
    platform::DevicePoint* points = trace.Points();
    u8* types = trace.Types();
    const u32 count = RenderNodes(path, m, points, types);

    const bool fill = path.HasFill(), stroke = path.HasStroke();
    if (fill)
        SelectFillBrush(path.GetFillColor());
    if (stroke)
        SelectStrokePen(path.GetStrokeColor(), path.GetPenWidth(), path.GetDashPattern(),
                        path.GetDashCount());
    else if (!fill)
        SelectNullPen();
    dc_.BeginPath();
    TracePath(dc_, points, types, count);
    dc_.EndPath();
    if (fill && stroke)
        dc_.StrokeAndFillPath();
    else if (fill)
        dc_.FillPath();
    else
        dc_.StrokePath(); // with the null pen when neither is on: no mark
}

} // namespace velmar
