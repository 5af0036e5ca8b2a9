// Bands of rows are independent on an exact raster: each finds its own hidden objects and draws
// the rest clipped to its rows, so the bands can be painted at the same time.
#include "app/canvas/DrawLayers.h"

#include "app/canvas/HiddenPaths.h"
#include "app/canvas/ParallelTasks.h"
#include "app/canvas/PixelBox.h"
#include "draw/DrawFlags.h"
#include "draw/DrawObject.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Visit.h"
#include "platform/DeviceContext.h"
#include "text/TextObject.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace velmar {

namespace {

// Objects are measured in chunks of this many; a band has at least this many rows, and there
// are a few more bands than threads so that dense and empty stretches even out.
constexpr std::size_t kObjectsPerChunk = 4096;
constexpr std::size_t kEnoughForThreads = 512;
constexpr int kRowsPerBand = 24;
constexpr unsigned kBandsPerThread = 2;

std::vector<PixelBox> MeasureAll(const std::vector<GraphicObject*>& objects, Matrix view, double penScale,
                                 unsigned threads) {
    std::vector<PixelBox> boxes(objects.size());
    const std::size_t chunks = (objects.size() + kObjectsPerChunk - 1) / kObjectsPerChunk;
    RunTasks(chunks, threads, [&](std::size_t chunk) {
        const std::size_t end = std::min(objects.size(), (chunk + 1) * kObjectsPerChunk);
        for (std::size_t i = chunk * kObjectsPerChunk; i < end; ++i)
            boxes[i] = MeasurePixelBox(*objects[i], view, penScale);
    });
    return boxes;
}

void DrawBand(const std::vector<GraphicObject*>& objects, const std::vector<PixelBox>& boxes,
              platform::DeviceContext& dc, Matrix view, u32 flags, int width, int top, int bottom) {
    HiddenPaths paths;
    paths.Find(objects, boxes, view, flags == 0, width, top, bottom, dc.TraceScale());
    // A visible path's fill was traced by the pass already: its Draw fills those of its spans
    // that no later fill paints over.
    for (const HiddenPaths::Visible& visible : paths.VisibleObjects()) {
        std::size_t count = 0;
        const platform::FillSpan* spans = paths.FillOf(visible, count);
        GraphicObject& object = *objects[visible.object];
        if (spans) {
            dc.SpansOfNextFill(spans, count);
            DrawObject(object, dc, view, flags);
            dc.SpansOfNextFill(nullptr, 0);
        } else {
            DrawObject(object, dc, view, flags);
        }
    }
}

// The rows [top, bottom) of the raster that objects may paint.
// The union of the boxes: not known when one is not.
PixelBox UnitedBoxes(const std::vector<PixelBox>& boxes) {
    PixelBox united;
    united.known = true;
    for (const PixelBox& box : boxes) {
        if (!box.known)
            return {};
        if (box.Empty())
            continue;
        if (united.Empty()) {
            united = box;
            continue;
        }
        united = {std::min(united.left, box.left), std::min(united.top, box.top),
                  std::max(united.right, box.right), std::max(united.bottom, box.bottom), true};
    }
    return united;
}

// The rows [top, bottom) of the raster that objects within united may paint.
std::pair<int, int> PaintedRows(const PixelBox& united, int height) {
    if (!united.known)
        return {0, height};
    if (united.Empty())
        return {height, 0};
    return {std::max(united.top, 0), std::min(united.bottom + 1, height)};
}

struct Band {
    int top, bottom;
    std::unique_ptr<platform::DeviceContext> device;
};

// The work of drawing each row of [top, bottom), roughly: every object whose box reaches the
// row adds its width there and a share for being traced at all.
std::vector<double> RowWork(const std::vector<PixelBox>& boxes, int width, int top, int bottom) {
    constexpr double kTracing = 16;
    std::vector<double> steps(static_cast<std::size_t>(bottom - top) + 1, 0);
    for (const PixelBox& box : boxes) {
        const int first = std::max(box.known ? box.top : top, top);
        const int last = std::min(box.known ? box.bottom : bottom - 1, bottom - 1);
        const int left = std::max(box.known ? box.left : 0, 0);
        const int right = std::min(box.known ? box.right : width - 1, width - 1);
        if (first > last || left > right)
            continue;
        const double work = right - left + 1 + kTracing;
        steps[first - top] += work;
        steps[last + 1 - top] -= work;
    }
    std::vector<double> work(steps.size() - 1);
    double running = 0;
    for (std::size_t i = 0; i < work.size(); ++i)
        work[i] = running += steps[i];
    return work;
}

// Bands of at least kRowsPerBand rows over the rows [top, bottom) with about the same work each,
// each with its own device; none when the device offers none.
std::vector<Band> SplitIntoBands(platform::DeviceContext& dc, const std::vector<PixelBox>& boxes, int width,
                                 int top, int bottom, unsigned threads) {
    const int rows = bottom - top;
    const int count = std::min(static_cast<int>(threads * kBandsPerThread), rows / kRowsPerBand);
    if (count < 2)
        return {};
    const std::vector<double> work = RowWork(boxes, width, top, bottom);
    double total = 0;
    for (const double w : work)
        total += w;
    std::vector<Band> bands;
    int start = top;
    double done = 0;
    for (int y = top; y < bottom; ++y) {
        done += work[y - top];
        const int left = count - static_cast<int>(bands.size()) - 1; // bands still to start after this
        const bool enough = done * count >= total * static_cast<double>(bands.size() + 1);
        const bool lastChance = bottom - (y + 1) <= left * kRowsPerBand;
        if (left > 0 && y + 1 - start >= kRowsPerBand && (enough || lastChance)) {
            bands.push_back({start, y + 1, nullptr});
            start = y + 1;
        }
    }
    bands.push_back({start, bottom, nullptr});
    for (Band& band : bands) {
        band.device = dc.RowBand(band.top, band.bottom);
        if (!band.device)
            return {};
    }
    return bands;
}

} // namespace

void CollectDrawable(GraphicObject& object, std::vector<GraphicObject*>& out) {
    Group* container = As<Group>(object);
    if (!container) {
        if (TextObject* text = As<TextObject>(object))
            text->UpdateOutline();
        out.push_back(&object);
        return;
    }
    auto& group = *container;
    if (group.IsHidden())
        return;
    // The children lie all over the heap: fetch them a few ahead of their turn.
    constexpr u32 kAhead = 8;
    const auto& children = group.Children();
    for (u32 i = 0; i < children.Count(); ++i) {
        if (i + kAhead < children.Count())
            __builtin_prefetch(children[i + kAhead]);
        CollectDrawable(*children[i], out);
    }
}

void DrawObjects(const std::vector<GraphicObject*>& objects, platform::DeviceContext& dc, Matrix view,
                 u32 drawFlags, double penScale, PixelBox* drawn) {
    int width = 0, height = 0;
    if (drawn)
        *drawn = {};
    if ((drawFlags & ~DrawConcept) != 0 || !dc.ExactFillRaster(width, height)) {
        for (GraphicObject* object : objects)
            DrawObject(*object, dc, view, drawFlags);
        return;
    }
    // Only small drawings are not worth a thread: a few thousand objects take milliseconds alone.
    const unsigned threads = objects.size() < kEnoughForThreads ? 1 : WorkerThreads();
    // A box holds what a smooth drawing touches, too: its margin reaches a pixel beyond the
    // rounded points, and a smooth edge passes at most half a pixel beyond them.
    const std::vector<PixelBox> boxes = MeasureAll(objects, view, penScale, threads);
    const PixelBox united = UnitedBoxes(boxes);
    if (drawn)
        *drawn = united;
    const auto [top, bottom] = PaintedRows(united, height);
    std::vector<Band> bands =
        threads > 1 ? SplitIntoBands(dc, boxes, width, top, bottom, threads) : std::vector<Band>{};
    if (bands.size() < 2) {
        DrawBand(objects, boxes, dc, view, drawFlags, width, 0, height);
        return;
    }
    RunTasks(bands.size(), threads, [&](std::size_t b) {
        DrawBand(objects, boxes, *bands[b].device, view, drawFlags, width, bands[b].top, bands[b].bottom);
    });
}

void DrawLayers(Document& document, platform::DeviceContext& dc, Matrix view, u32 drawFlags,
                PixelBox* drawn) {
    std::vector<GraphicObject*> objects;
    for (u32 i = 0; i < document.ChildCount(); ++i)
        CollectDrawable(*document.ChildAt(i), objects);
    DrawObjects(objects, dc, view, drawFlags, PixelsPerPoint * document.View.ZoomFactor, drawn);
}

} // namespace velmar
