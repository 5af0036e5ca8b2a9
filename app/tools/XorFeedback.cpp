// XorLine, XorRect and XorEllipse, each on a fresh device context of the canvas.
#include "app/tools/XorFeedback.h"

#include "platform/CanvasWindow.h"
#include "platform/DeviceContext.h"

#include <algorithm>

namespace velmar {

// Draws temporary figures by inverting canvas pixels. Each public function passes its figure as a
// callback to DrawInverted, which prepares a new context with the default pen and no fill, and
// skips drawing when the window is null. Only XorLine keeps state: its endpoints live in one
// static shared by every window.
LastInvertedLine& TheLastInvertedLine() {
    static LastInvertedLine line;
    return line;
}

namespace {

template <class Draw> void DrawInverted(platform::CanvasWindow* window, Draw draw) {
    if (!window)
        return;
    auto dc = window->OpenDeviceContext();
    dc->SetInvertMode(true);
    dc->SelectDefaultPen();
    dc->SelectNullBrush();
    draw(*dc);
    dc->SetInvertMode(false);
}

} // namespace

void XorLine(platform::CanvasWindow* window, int x1, int y1, int x2, int y2) {
    LastInvertedLine& last = TheLastInvertedLine();
    // A kPreviousCoordinate argument keeps the stored value, so passing four of them redraws the
    // last line and thereby erases it. The store is updated even when the window is null.
    last.x1 = x1 == kPreviousCoordinate ? last.x1 : x1;
    last.y1 = y1 == kPreviousCoordinate ? last.y1 : y1;
    last.x2 = x2 == kPreviousCoordinate ? last.x2 : x2;
    last.y2 = y2 == kPreviousCoordinate ? last.y2 : y2;
    DrawInverted(window,
                 [&last](platform::DeviceContext& dc) { dc.Line(last.x1, last.y1, last.x2, last.y2); });
}

void XorRect(platform::CanvasWindow* window, int x1, int y1, int x2, int y2) {
    DrawInverted(window, [=](platform::DeviceContext& dc) {
        const platform::DevicePoint points[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
        const u8 types[] = {platform::kTraceMoveTo, platform::kTraceLineTo, platform::kTraceLineTo,
                            platform::kTraceLineTo, platform::kTraceLineTo};
        dc.StrokeTrace(points, types, 5);
    });
}

void XorEllipse(platform::CanvasWindow* window, int x1, int y1, int x2, int y2) {
    DrawInverted(window, [=](platform::DeviceContext& dc) {
        // The corners may come in any order: (30, 5) and (10, 25) give the box 10, 5, 30, 25.
        dc.Ellipse(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    });
}

} // namespace velmar
