// Large drawings for the benchmarks: layers of closed paths with straight and curved segments,
// groups, texts and hotspots, with a style that changes now and then. Deterministic for a seed.
// About 250 bytes of native text per path, so 100 000 paths make a file of about 25 MB.
#pragma once

#include "model/Document.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "nativeformat/NativeWriter.h"
#include "text/TextObject.h"

#include <string>

namespace velmar::bench {

struct LargeDrawingShape {
    u32 paths = 100000;
    u32 layers = 10;
    u32 pathsPerGroup = 40; // every group holds this many paths, then one stands alone
    u32 textEvery = 97;     // one text after this many paths
    u32 hotspotEvery = 1000;
};

// A small linear congruential sequence: the same drawing on every machine.
class DrawingRandom {
public:
    explicit DrawingRandom(u32 seed) : state_(seed * 2654435761u + 1) {}
    u32 Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<u32>(state_ >> 33);
    }
    // A coordinate with four decimals in [0, range).
    double Coordinate(double range) {
        return static_cast<double>(Next() % static_cast<u32>(range * 10000)) / 10000;
    }

private:
    u64 state_;
};

inline PathObject* LargeDrawingPath(DrawingRandom& random) {
    auto* path = new PathObject();
    double x = random.Coordinate(550);
    double y = random.Coordinate(800);
    auto near = [&](double v) { return v + random.Coordinate(40) - 20; };
    path->MoveTo(x, y);
    for (int i = 0; i < 4; ++i)
        path->LineTo(near(x), near(y));
    for (int i = 0; i < 2; ++i)
        path->CurveTo({near(x), near(y)}, {near(x), near(y)}, {near(x), near(y)});
    path->ClosePath();
    static constexpr u32 kColours[] = {0x000000, 0x0000FF, 0x00AA00, 0x884400};
    u32 pick = random.Next();
    path->SetStrokeColor(kColours[pick % 4]);
    path->SetFillColor((pick >> 3) % 5 == 0 ? 0xFFFFFF : 0xAAAAAA);
    path->SetPenWidth((pick >> 6) % 3 == 0 ? 0.5 : 0.25);
    if ((pick >> 9) % 7 == 0)
        path->SetDashPattern(0x0203);
    return path;
}

// count one-segment paths side by side in the current layer: the cheapest drawing of many objects.
inline void FillLayer(Document& doc, int count) {
    Layer* layer = doc.CurrentLayer();
    for (int i = 0; i < count; ++i) {
        auto* path = new PathObject;
        path->MoveTo(i, 0);
        path->LineTo(i + 1, 1);
        layer->Insert(path, &doc, false, 0, -1, 0);
    }
}

inline void BuildLargeDrawing(Document& doc, const LargeDrawingShape& shape, u32 seed = 1) {
    DrawingRandom random(seed);
    u32 perLayer = (shape.paths + shape.layers - 1) / shape.layers;
    u32 made = 0;
    for (u32 l = 0; l < shape.layers && made < shape.paths; ++l) {
        Layer* layer = doc.NewLayer(("Ebene " + std::to_string(l + 1)).c_str(), l % 4 == 3 ? "EvP" : "EVP");
        Group* group = nullptr;
        for (u32 i = 0; i < perLayer && made < shape.paths; ++i, ++made) {
            if (!group && i % (shape.pathsPerGroup + 1) != shape.pathsPerGroup) {
                group = new Group();
                group->SetName(("Gruppe " + std::to_string(made)).c_str());
                layer->Insert(group, &doc, false, 0, -1, 0);
            }
            Group* target = group ? group : layer;
            target->Insert(LargeDrawingPath(random), &doc, false, 0, -1, 0);
            if (group && group->ChildCount() == shape.pathsPerGroup)
                group = nullptr;
            if (made % shape.textEvery == shape.textEvery - 1) {
                auto* text = new TextObject();
                text->SetText(("Teil " + std::to_string(made)).c_str());
                text->SetTextPosition(random.Coordinate(550), random.Coordinate(800));
                text->SetTextSize(made % 2 ? 10 : 12);
                layer->Insert(text, &doc, false, 0, -1, 0);
            }
            if (made % shape.hotspotEvery == 0) {
                auto* hotspot = new Hotspot();
                hotspot->SetArea(random.Coordinate(550), random.Coordinate(800), random.Coordinate(550),
                                 random.Coordinate(800));
                layer->Insert(hotspot, &doc, false, 0, -1, 0);
            }
        }
        // The next layer starts a new group of its own.
        group = nullptr;
    }
}

// The native text of a generated drawing.
inline String LargeDrawingText(const LargeDrawingShape& shape, u32 seed = 1) {
    Document doc;
    BuildLargeDrawing(doc, shape, seed);
    String text;
    WriteNative(doc, text);
    return text;
}

// The native text of count one-word texts ("Teil 0", "Teil 1", ...) in one layer.
inline String ManyTextsText(int count) {
    Document doc;
    Layer* layer = doc.CurrentLayer();
    for (int i = 0; i < count; ++i) {
        auto* text = new TextObject;
        text->SetText(("Teil " + std::to_string(i)).c_str());
        text->SetTextPosition(i % 550, i % 800);
        layer->Insert(text, &doc, false, 0, -1, 0);
    }
    String out;
    WriteNative(doc, out);
    return out;
}

} // namespace velmar::bench
