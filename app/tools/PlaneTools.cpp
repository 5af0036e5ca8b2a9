// Inverted plane figures, the axis constraint and the nudge steps of the current face plane.
#include "app/tools/PlaneTools.h"

#include "app/DrawingAids.h"
#include "app/Editor.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "model/PathObject.h"
#include "platform/CanvasWindow.h"
#include "platform/DeviceContext.h"
#include "transforms/IsoProjection.h"

#include <vector>

namespace velmar {

// Adapts drawing, constraining and nudging to the face plane currently set in the drawing aids,
// which is read afresh at each call. The figure is built as a temporary path, converted to pixels
// and stroked inverted, so a second call with the same points, plane and view erases it. The other
// functions turn points, matrices and key steps to the plane's axes.
void XorPlaneFigure(Document& document, PlaneFigure figure, Point press, Point pointer) {
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    if (!canvas)
        return;
    const FacePlane plane = TheDrawingAids().plane;
    PathObject path;
    BuildPlaneFigure(path, plane, figure, FlatCornersBetween(plane, press, pointer));
    std::vector<platform::DevicePoint> points(path.CountNodes());
    std::vector<u8> types(path.CountNodes());
    for (u32 i = 0; i < path.CountNodes(); ++i) {
        const PixelPoint pixel = DocumentToPixel(document, path.GetNode(i));
        points[i] = {pixel.x, pixel.y};
        types[i] = path.GetNodeType(i) & 7;
    }
    auto dc = canvas->OpenDeviceContext();
    dc->SetInvertMode(true);
    dc->SelectDefaultPen();
    dc->SelectNullBrush();
    dc->StrokeTrace(points.data(), types.data(), points.size());
    dc->SetInvertMode(false);
}

ConstrainedPoint ConstrainInPlane(const Document& document, Point anchor, Point point) {
    const FacePlane plane = TheDrawingAids().plane;
    if (plane == FacePlane::Flat)
        return ConstrainAngle(document, anchor, point);
    // The pixel is computed from the turned point, so a line drawn to it ends where the segment
    // will.
    const Point turned = ConstrainToPlaneAxes(plane, anchor, point);
    return {turned, DocumentToPixel(document, turned)};
}

Matrix PlaneMatrixAbout(Point centre) {
    return MakeIsoMatrix(FacePlaneMode(TheDrawingAids().plane), centre.x, centre.y);
}

Point NudgeStep(int key, double step) {
    const bool vertical = key == kKeyUp || key == kKeyDown;
    // Left and down run against their axes: down with step 2 gives way = -2 along the vertical
    // axis. A key other than the four arrows would count as right.
    const double way = key == kKeyLeft || key == kKeyDown ? -step : step;
    const Point axis = PlaneAxis(TheDrawingAids().plane, vertical);
    return {way * axis.x, way * axis.y};
}

} // namespace velmar
