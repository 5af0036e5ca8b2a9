// Path tool: snapping to the selected path's ends, the rubber line, 15° steps with Ctrl.
#include "app/tools/PathTool.h"

#include "app/DrawingAids.h"
#include "app/Editor.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/tools/PlaneTools.h"
#include "app/tools/ToolSupport.h"
#include "app/tools/Tools.h"
#include "app/tools/XorFeedback.h"
#include "core/Angles.h"
#include "core/Units.h"
#include "model/History.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"
#include "model/Visit.h"
#include "platform/CanvasWindow.h"
#include "platform/DeviceContext.h"
#include "text/TextObject.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace velmar {

namespace {

// Draws a path one straight segment at a time, from two presses each. The first press stores the
// start in AnchorPoint, moved onto an end of the selected path if one is near, and sets
// MovingFlag. While that flag is set, moves invert a rubber line and the next press adds the
// segment or drops it. Each inverted line has to be erased before the next is drawn. A start away
// from the path's ends clears the selection, so the segment begins a new path.
PathObject* SelectedPath(Document& document) {
    return document.Selection.Count() > 0 ? As<PathObject>(document.Selection[0]) : nullptr;
}

// Direction of (dx, dy) in radians from 0 up to 2π, counter-clockwise from the x axis.
double DirectionAngle(double dx, double dy) {
    const double ax = std::fabs(dx), ay = std::fabs(dy);
    double a;
    // The smaller side is divided by the larger, so a vertical line does not divide by zero. Equal
    // sides have their own case, which also keeps (0, 0) from becoming 0/0.
    if (ax > ay)
        a = std::atan(ay / ax);
    else if (ax == ay)
        a = std::numbers::pi / 4;
    else
        a = std::numbers::pi / 2 - std::atan(ax / ay);
    // The signs place the first-quadrant angle a: (-1, 1) gives 180 - 45 = 135°, (0, -1) gives 360
    // - 90 = 270°.
    if (dx >= 0 && dy < 0)
        return 2 * std::numbers::pi - a;
    if (dx < 0 && dy >= 0)
        return std::numbers::pi - a;
    if (dx < 0 && dy < 0)
        return std::numbers::pi + a;
    return a;
}

void ShowLengthAndAngle(Point anchor, Point point) {
    const double dx = point.x - anchor.x, dy = point.y - anchor.y;
    // True to shape in the face plane, not as long as it looks on the screen.
    const double length = TrueLength(TheDrawingAids().plane, {dx, dy}) / PointsPerMillimetre;
    // atan2 gives -180 to 180, so negative angles are shifted: straight down is -90 and shows as
    // 270. Unlike the length, the angle is that of the document coordinates.
    const double degrees = dx == 0 && dy == 0 ? 0 : std::atan2(dy, dx) * kDegreesPerRadian;
    ShowToolStatus("Länge: %g mm   Winkel: %g", length, degrees < 0 ? degrees + 360 : degrees);
}

// The selected path, or a new one in the current style (always stroked and filled) added to
// the document; null when none could be made.
PathObject* PathToExtend(Document& document) {
    if (PathObject* path = SelectedPath(document))
        return path;
    Deselect(document, nullptr);
    if (RefusesNewObject(document))
        return nullptr;
    auto path = std::make_unique<PathObject>();
    ApplyCurrentStyle(*path, document.Style);
    // If adding fails, the unique_ptr deletes the path; after success the document holds it and
    // release gives up ownership.
    if (!document.AddObject(path.get()))
        return nullptr;
    return path.release();
}

void StartSegment(Document& document, double x, double y) {
    ToolFields& tool = document.Tool;
    CaptureMouse(document);
    tool.ToolState |= DragActive | MovingFlag;
    RestrictSelectionToOnePath(document);
    InvalidateCanvas(true);
    Point start{x, y};
    if (document.Selection.Count() == 1) {
        const auto* path = static_cast<const PathObject*>(document.Selection[0]);
        double distance = 0;
        Point end;
        // A negative result means that no end was found, and distance is then not looked at.
        // Deselecting makes PathToExtend create a new path at the second press instead of joining
        // a distant one.
        if (path->FindNearestEndpoint(x, y, distance, end) < 0 ||
            DistanceInPixels(document, distance) > kGrabPixels) {
            Deselect(document, nullptr);
        } else {
            start = end;
            tool.LastMousePixel = DocumentToPixel(document, end);
        }
    }
    tool.AnchorPoint = start;
    // A line of zero length, so that the first move has a previous line to erase.
    XorLine(WindowsOf(document).Canvas, tool.LastMousePixel.x, tool.LastMousePixel.y, tool.LastMousePixel.x,
            tool.LastMousePixel.y);
}

void StopWaiting(Document& document) {
    ReleaseMouse(document);
    document.Tool.ToolState &= ~(DragActive | MovingFlag);
    XorLine(WindowsOf(document).Canvas, kPreviousCoordinate, kPreviousCoordinate, kPreviousCoordinate,
            kPreviousCoordinate);
}

bool OutsideCanvas(const Document& document, PixelPoint pixel) {
    const platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    return canvas && (pixel.x < 0 || pixel.y < 0 || pixel.x >= canvas->ClientWidth() ||
                      pixel.y >= canvas->ClientHeight());
}

void EndSegment(Document& document, u32 flags, double x, double y) {
    ToolFields& tool = document.Tool;
    // The wait ends before anything can fail, so the early return below leaves no flag or rubber
    // line behind. AnchorPoint still holds the start.
    StopWaiting(document);
    // One undo step: the selected path grows, or a new one is added.
    HistoryStep step(document, StepScope::Selection);
    PathObject* path = PathToExtend(document);
    if (!path)
        return;
    Point end{x, y};
    if (flags & kMouseCtrl)
        end = ConstrainInPlane(document, tool.AnchorPoint, end).point;
    u32 attached = 0, added = 0;
    path->AddLineSegment(tool.AnchorPoint, end, attached, added);
    // A repaint, not the grown path drawn over the old one: its fill may have shrunk.
    InvalidateCanvas(true);
    SelectionChanged(document); // the node count in the status bar and the panel
}

} // namespace

ConstrainedPoint ConstrainAngle(const Document& document, Point anchor, Point point) {
    const double dx = point.x - anchor.x, dy = point.y - anchor.y;
    const double degrees = DirectionAngle(dx, dy) * kDegreesPerRadian;
    // Adding half a step before trunc rounds to the nearest step, as degrees is not negative: 52
    // gives 59.5 / 15, so 3 steps or 45°; 53 gives 60.5 / 15, so 4 steps or 60°. From 352.5 up the
    // result is 360°, the same direction as 0.
    const double snapped = 15 * std::trunc((degrees + 7.5) / 15) / kDegreesPerRadian;
    const double r = std::sqrt(dx * dx + dy * dy);
    const Point turned{anchor.x + r * std::cos(snapped), anchor.y + r * std::sin(snapped)};
    return {turned, DocumentToPixel(document, turned)};
}

void PathToolPress(Document& document, u32 flags, double x, double y) {
    if (!(document.Tool.ToolState & MovingFlag))
        StartSegment(document, x, y);
    else if (OutsideCanvas(document, document.Tool.LastMousePixel))
        PathToolCancel(document);
    else
        EndSegment(document, flags, x, y);
}

void PathToolCancel(Document& document) {
    // With no segment waiting there is no line to erase, and inverting the previous one would draw
    // it again.
    if (!(document.Tool.ToolState & MovingFlag))
        return;
    StopWaiting(document);
}

void PathToolMove(Document& document, u32 flags, int px, int py, double x, double y) {
    const ToolFields& tool = document.Tool;
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    XorLine(canvas, kPreviousCoordinate, kPreviousCoordinate, kPreviousCoordinate, kPreviousCoordinate);
    Point point{x, y};
    PixelPoint pixel{px, py};
    if (flags & kMouseCtrl) {
        const ConstrainedPoint turned = ConstrainInPlane(document, tool.AnchorPoint, point);
        point = turned.point;
        pixel = turned.pixel;
    }
    const PixelPoint anchor = DocumentToPixel(document, tool.AnchorPoint);
    XorLine(canvas, anchor.x, anchor.y, pixel.x, pixel.y);
    ShowLengthAndAngle(tool.AnchorPoint, point);
}

void PathToolRelease(Document& document) {
    CaptureMouse(document);
    // MovingFlag is still set from the first press, which is what makes the next press end the
    // segment.
    document.Tool.ToolState |= DragActive;
}

} // namespace velmar
