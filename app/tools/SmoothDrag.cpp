// The backdrop, the selection's drawables of the drag and the time of each step.
#include "app/tools/SmoothDrag.h"

#include "app/Editor.h"
#include "app/canvas/DrawLayers.h"
#include "app/canvas/PaintCanvas.h"
#include "core/Units.h"
#include "draw/DrawFlags.h"
#include "model/Document.h"
#include "platform/CanvasWindow.h"
#include "platform/DeviceContext.h"
#include "raster/RasterTarget.h"

#include <chrono>
#include <vector>

namespace velmar {

namespace {

struct SmoothDrag {
    bool painted = false;    // the backdrop of this drag is kept
    bool overBudget = false; // a step took too long: outlines from now on
    bool left = false;       // the canvas was cleaned for the outlines
    std::vector<GraphicObject*> drawables;
};

SmoothDrag& TheSmoothDrag() {
    static SmoothDrag drag;
    return drag;
}

} // namespace

bool SmoothDragWanted(const Document& document) {
    return document.Display.SmoothDisplay != 0 && WindowsOf(document).Canvas && !TheSmoothDrag().overBudget;
}

bool DrawSmoothDragStep(Document& document, const Matrix& toPixels) {
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    if (!canvas)
        return false;
    const auto started = std::chrono::steady_clock::now();
    SmoothDrag& drag = TheSmoothDrag();
    const bool first = !drag.painted;
    if (first) {
        const int width = canvas->ClientWidth(), height = canvas->ClientHeight();
        canvas->PaintBackdrop(
            [&](platform::DeviceContext& dc) { PaintCanvasBehindDrag(document, dc, width, height); });
        drag.drawables = CollectSelection(document);
        drag.painted = true;
    }
    std::unique_ptr<platform::DeviceContext> dc = canvas->OpenOverBackdrop();
    if (!dc)
        return false;
    const u32 flags = document.IsConceptMode() ? DrawConcept : 0;
    raster::RasterTarget* target = dc->AsRasterTarget();
    if (target)
        target->SetSmooth(true);
    DrawObjects(drag.drawables, *dc, toPixels, flags, PixelsPerPoint * document.View.ZoomFactor);
    if (target)
        target->SetSmooth(false);
    dc.reset();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    // The first step paints the backdrop as well; the budget is for the steps that follow.
    if (!first && took.count() >= kSmoothStepBudgetMs)
        drag.overBudget = true;
    return true;
}

bool LeaveSmoothDrag(Document& document) {
    SmoothDrag& drag = TheSmoothDrag();
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    if (!drag.overBudget || drag.left || !canvas)
        return false;
    drag.left = true;
    return canvas->OpenOverBackdrop() != nullptr;
}

void ResetSmoothDrag() {
    TheSmoothDrag() = {};
}

} // namespace velmar
