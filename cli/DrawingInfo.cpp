// Walks the drawing without recursion and reports what it holds.
#include "cli/DrawingInfo.h"

#include "cli/Counted.h"

#include "core/RoundTo.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/Visit.h"
#include "nativeformat/NativeNumber.h"
#include "text/TextObject.h"

#include <vector>

namespace velmar::cli {

namespace {

// Builds the German text summary of a drawing. DescribeDrawing takes the layers in index order and
// writes one line for each, while CountTree adds the layer's paths, texts, hotspots and groups to
// a running total. That total is printed only after the last layer, followed by the bounds of the
// whole drawing. Coordinates pass through Number, so they are rounded before they become text.
struct KindCounts {
    unsigned long paths = 0;
    unsigned long texts = 0;
    unsigned long hotspots = 0;
    unsigned long groups = 0;
};

// Adds to counts without resetting it, so one tally can sum several layers. The root itself is not
// counted: a layer with a path and a group of two texts gives 1 path, 1 group and 2 texts.
void CountTree(const Group& root, KindCounts& counts) {
    std::vector<const Group*> pending{&root};
    while (!pending.empty()) {
        const Group* group = pending.back();
        pending.pop_back();
        for (const GraphicObject* child : group->Children()) {
            // Layers nested below the top are neither counted nor entered.
            Visit(
                *child, [&](const PathObject&) { ++counts.paths; },
                [&](const TextObject&) { ++counts.texts; }, [&](const Hotspot&) { ++counts.hotspots; },
                [&](const Group& inner) {
                    ++counts.groups;
                    pending.push_back(&inner);
                },
                [](const Layer&) {}, [](const Document&) {});
        }
    }
}

std::string Number(double value) {
    char text[kNumberTextRoom];
    return std::string(text, FormatG(RoundTo(value, 4), text));
}

} // namespace

std::string DescribeDrawing(Document& doc) {
    std::string out = "Ebenen: " + std::to_string(doc.LayerCount()) + "\n";
    KindCounts total;
    for (u32 i = 0; i < doc.LayerCount(); ++i) {
        Layer* layer = doc.LayerAt(i);
        // A skipped slot still uses up its number, so the layers after it keep index + 1 as their
        // label.
        if (!layer)
            continue;
        KindCounts counts;
        CountTree(*layer, counts);
        CountTree(*layer, total);
        out += "Ebene " + std::to_string(i + 1) + " \"" + std::string(layer->GetName().View()) + "\" " +
               (layer->IsHidden() ? "verborgen" : "sichtbar") + (layer->IsLocked() ? ", gesperrt" : "") +
               ", " + Counted(layer->CountObjects(), "Objekt", "Objekte") + "\n";
    }
    out += "Pfade: " + std::to_string(total.paths) + "\n";
    out += "Texte: " + std::to_string(total.texts) + "\n";
    out += "Hotspots: " + std::to_string(total.hotspots) + "\n";
    out += "Gruppen: " + std::to_string(total.groups) + "\n";
    // The document starts from an inverted box, which stays inverted when nothing has extent.
    Rect bounds;
    doc.GetBounds(bounds, false);
    // Equal sides count as extent: a horizontal line from (0, 5) to (10, 5) has bottom == top and
    // still gets its bounds printed.
    bool extent = bounds.left <= bounds.right && bounds.bottom <= bounds.top;
    if (extent)
        out += "Grenzen: links " + Number(bounds.left) + ", unten " + Number(bounds.bottom) + ", rechts " +
               Number(bounds.right) + ", oben " + Number(bounds.top) + "\n";
    else
        out += "Grenzen: keine\n";
    return out;
}

} // namespace velmar::cli
