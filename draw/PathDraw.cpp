// DrawPath: fill, own stroke and the blue selection hairline; the node overlay.
#include "draw/DrawObject.h"

#include "core/RoundTo.h"
#include "draw/DashPen.h"
#include "draw/DrawFlags.h"
#include "draw/NodeHandles.h"
#include "model/Document.h"
#include "platform/DeviceContext.h"
#include "platform/DeviceTrace.h"
#include "raster/PathPixels.h"
#include "raster/RasterTarget.h"

namespace velmar {

namespace {

constexpr u32 kBlue = 0xFF0000;
constexpr u32 kBlack = 0;

} // namespace

// Maps the nodes to device points once, and the fill and both strokes share that trace. The order
// matters: the fill goes down first, the own stroke over it, the selection hairline on top.
void DrawPath(PathObject& path, platform::DeviceContext& dc, Matrix view, u32 drawFlags, double penScale,
              const raster::KnownFill* knownFill) {
    const u32 n = path.CountNodes();
    if (n == 0)
        return;
    platform::DeviceTrace trace(n);
    platform::DevicePoint* pixels = trace.Points();
    u8* instructions = trace.Types();
    // The node marks are whole pixels; fills and strokes take the device's finer points.
    raster::RasterTarget* target = dc.AsRasterTarget();
    const int scale = (drawFlags & DrawNodes) || !target ? 1 : target->TraceScale();
    raster::PathPixels(path, view, pixels, instructions, scale);
    if (drawFlags & DrawNodes) {
        DrawNodeHandles(path, dc, pixels);
        return;
    }
    const bool conceptDisplay = drawFlags & DrawConcept;
    const bool textOutline = drawFlags & DrawTextOutline;
    const bool selected = path.IsSelected();
    // Concept display fills only text outlines, in black. Otherwise the fill must be on and the
    // path have at least three nodes.
    if (conceptDisplay ? textOutline : (path.HasFill() && n > 2)) {
        const u32 colour = conceptDisplay ? kBlack : path.GetFillColor();
        dc.SelectNullPen();
        dc.SelectSolidBrush(colour);
        // The whole fill is traced unless a raster target accepts the known spans.
        if (!knownFill || !target || !target->FillKnown(pixels, instructions, n, *knownFill, colour))
            dc.FillTrace(pixels, instructions, n);
    }
    // Without a stroke of its own a path still goes on for the concept outline or for the blue
    // line of selected text.
    if (!path.HasStroke() && !conceptDisplay && !(textOutline && selected))
        return;
    if (selected && textOutline) {
        dc.SelectSolidPen(1, kBlue);
    } else if (conceptDisplay) {
        dc.SelectSolidPen(1, selected ? kBlue : kBlack);
    } else {
        // A path outside a drawing (a preview, an overlay) strokes one pixel wide, dashes unscaled.
        const bool inDrawing = path.GetDocument() != nullptr;
        // A scale of 0 makes DashEntries give 1 for every dash and gap.
        if (!inDrawing)
            penScale = 0;
        // A pen of 0.25 points at penScale 8 is 2 pixels wide; at 1 it rounds to 0, which
        // CreateDashPen raises to 1.
        const int width = inDrawing ? SaturatedInt(RoundTo(path.GetPenWidth() * penScale, 0)) : 1;
        if (path.GetDashCount() == 0) {
            dc.SelectSolidPen(width, path.GetStrokeColor());
        } else {
            u8 dash[8];
            path.GetDashDot(&dash[0], &dash[1], &dash[2], &dash[3], &dash[4], &dash[5], &dash[6], &dash[7]);
            CreateDashPen(dc, width, path.GetStrokeColor(), path.GetDashCount(), dash, penScale);
        }
    }
    dc.SelectNullBrush();
    dc.StrokeTrace(pixels, instructions, n);
    // Concept display has already shown the selection by the colour of its single stroke.
    if (selected && !conceptDisplay) {
        dc.SelectSolidPen(1, kBlue);
        dc.StrokeTrace(pixels, instructions, n);
    }
}

} // namespace velmar
