// Bands of rows are independent on an exact raster: each finds its own hidden objects and draws
// the rest clipped to its rows.
#include "raster/Bands.h"

#include "raster/HiddenPaths.h"
#include "raster/WorkerPool.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace velmar::raster {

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
    WorkerPool::Shared().Run(chunks, threads, [&](std::size_t chunk) {
        const std::size_t end = std::min(objects.size(), (chunk + 1) * kObjectsPerChunk);
        for (std::size_t i = chunk * kObjectsPerChunk; i < end; ++i)
            boxes[i] = MeasurePixelBox(*objects[i], view, penScale);
    });
    return boxes;
}

void DrawBand(const std::vector<PixelBox>& boxes, const std::vector<GraphicObject*>& objects,
              platform::DeviceContext& dc, int traceScale, Matrix view, bool fills, int width, int top,
              int bottom, const DrawOnBand& draw) {
    HiddenPaths paths;
    paths.Find(objects, boxes, view, fills, width, top, bottom, traceScale);
    // A visible path's fill was traced by the pass already: its drawing fills those of its spans
    // that no later fill paints over.
    for (const HiddenPaths::Visible& visible : paths.VisibleObjects()) {
        KnownFill fill;
        fill.spans = paths.FillOf(visible, fill.count);
        draw(dc, visible.object, visible.spansKnown ? &fill : nullptr);
    }
}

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

} // namespace

std::vector<BandRows> SplitIntoBands(const std::vector<PixelBox>& boxes, int width, int top, int bottom,
                                     int count, int minimumRows) {
    count = std::min(count, (bottom - top) / std::max(minimumRows, 1));
    if (count < 2)
        return {};
    const std::vector<double> work = RowWork(boxes, width, top, bottom);
    double total = 0;
    for (const double w : work)
        total += w;
    std::vector<BandRows> bands;
    int start = top;
    double done = 0;
    for (int y = top; y < bottom; ++y) {
        done += work[y - top];
        const int left = count - static_cast<int>(bands.size()) - 1; // bands still to start after this
        const bool enough = done * count >= total * static_cast<double>(bands.size() + 1);
        const bool lastChance = bottom - (y + 1) <= left * minimumRows;
        if (left > 0 && y + 1 - start >= minimumRows && (enough || lastChance)) {
            bands.push_back({start, y + 1});
            start = y + 1;
        }
    }
    bands.push_back({start, bottom});
    return bands;
}

PixelBox PaintInBands(const std::vector<GraphicObject*>& objects, platform::DeviceContext& dc,
                      RasterTarget& target, Matrix view, bool fills, double penScale,
                      const DrawOnBand& draw) {
    int width = 0, height = 0;
    target.ExactFills(width, height);
    // Only small drawings are not worth a thread: a few thousand objects take milliseconds alone.
    const unsigned threads = objects.size() < kEnoughForThreads ? 1 : WorkerPool::Threads();
    // A box holds what a smooth drawing touches, too: its margin reaches a pixel beyond the
    // rounded points, and a smooth edge passes at most half a pixel beyond them.
    const std::vector<PixelBox> boxes = MeasureAll(objects, view, penScale, threads);
    const PixelBox united = UnitedBoxes(boxes);
    const auto [top, bottom] = PaintedRows(united, height);
    const int traceScale = target.TraceScale();
    const std::vector<BandRows> rows =
        threads > 1 ? SplitIntoBands(boxes, width, top, bottom, static_cast<int>(threads * kBandsPerThread),
                                     kRowsPerBand)
                    : std::vector<BandRows>{};
    std::vector<std::unique_ptr<platform::DeviceContext>> devices;
    for (const BandRows& band : rows) {
        devices.push_back(target.BandDevice(band.top, band.bottom));
        if (!devices.back()) {
            devices.clear();
            break;
        }
    }
    if (devices.size() < 2) {
        DrawBand(boxes, objects, dc, traceScale, view, fills, width, 0, height, draw);
        return united;
    }
    WorkerPool::Shared().Run(devices.size(), threads, [&](std::size_t b) {
        DrawBand(boxes, objects, *devices[b], traceScale, view, fills, width, rows[b].top, rows[b].bottom,
                 draw);
    });
    return united;
}

} // namespace velmar::raster
