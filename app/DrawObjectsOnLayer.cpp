// Groups are opened up to their drawable objects, which are measured in chunks and drawn in bands,
// each band only those that reach its rows.
#include "app/DrawObjectsOnLayer.h"

#include "app/ParallelTasks.h"
#include "app/PixelBox.h"
#include "model/Group.h"
#include "platform/DeviceContext.h"
#include "text/TextObject.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace velmar {

namespace {

constexpr std::size_t kObjectsPerChunk = 4096;
constexpr int kRowsPerBand = 48;
constexpr unsigned kBandsPerThread = 2;

// The objects a Draw of object paints, as the canvas painting collects them: drawing them only
// reads them, perhaps on several threads, so texts build their glyph outlines now.
void CollectDrawable(GraphicObject& object, std::vector<GraphicObject*>& out) {
    const u32 kind = object.GetKind();
    if (!IsContainerKind(kind)) {
        if (kind == KindText)
            static_cast<TextObject&>(object).UpdateOutline();
        out.push_back(&object);
        return;
    }
    auto& group = static_cast<Group&>(object);
    if (group.IsHidden())
        return;
    for (GraphicObject* child : group.Children())
        CollectDrawable(*child, out);
}

bool ReachesRows(const PixelBox& box, int top, int bottom) {
    return !box.known || (!box.Empty() && box.bottom >= top && box.top < bottom);
}

void DrawEach(const std::vector<GraphicObject*>& objects, platform::DeviceContext& dc, Matrix view,
              u32 flags) {
    for (GraphicObject* object : objects)
        object->Draw(dc, view, flags);
}

// Devices for bands of at least kRowsPerBand rows over all height rows; none when the device
// offers none or there are fewer than two.
std::vector<std::unique_ptr<platform::DeviceContext>> Bands(platform::DeviceContext& dc, int height,
                                                            unsigned threads) {
    const int count = std::min(static_cast<int>(threads * kBandsPerThread), height / kRowsPerBand);
    std::vector<std::unique_ptr<platform::DeviceContext>> bands;
    for (int b = 0; b < count; ++b) {
        bands.push_back(dc.RowBand(height * b / count, height * (b + 1) / count));
        if (!bands.back())
            return {};
    }
    if (bands.size() < 2)
        bands.clear();
    return bands;
}

} // namespace

void DrawObjectsOnLayer(const PointerArray& objects, platform::DeviceContext& dc, Matrix view, u32 drawFlags,
                        double penScale) {
    std::vector<GraphicObject*> drawable;
    drawable.reserve(objects.Count());
    for (GraphicObject* object : objects)
        CollectDrawable(*object, drawable);
    int width = 0, height = 0;
    const unsigned threads = drawable.size() < kObjectsPerChunk ? 1 : WorkerThreads();
    auto bands = threads > 1 && dc.ExactFillRaster(width, height)
                     ? Bands(dc, height, threads)
                     : std::vector<std::unique_ptr<platform::DeviceContext>>{};
    if (bands.empty()) {
        DrawEach(drawable, dc, view, drawFlags);
        return;
    }
    std::vector<PixelBox> boxes(drawable.size());
    RunTasks((drawable.size() + kObjectsPerChunk - 1) / kObjectsPerChunk, threads, [&](std::size_t chunk) {
        const std::size_t end = std::min(drawable.size(), (chunk + 1) * kObjectsPerChunk);
        for (std::size_t i = chunk * kObjectsPerChunk; i < end; ++i)
            boxes[i] = MeasurePixelBox(*drawable[i], view, penScale);
    });
    const int count = static_cast<int>(bands.size());
    RunTasks(bands.size(), threads, [&](std::size_t b) {
        const int top = height * static_cast<int>(b) / count;
        const int bottom = height * static_cast<int>(b + 1) / count;
        for (std::size_t i = 0; i < drawable.size(); ++i)
            if (ReachesRows(boxes[i], top, bottom))
                drawable[i]->Draw(*bands[b], view, drawFlags);
    });
}

} // namespace velmar
