// Text to glyph outlines through the process's font engine, one UTF-16 code unit at a time.
#include "text/BuildTextOutline.h"

#include "core/String.h"
#include "core/WideString.h"
#include "model/PathObject.h"
#include "platform/FontEngine.h"
#include "text/GlyphOutline.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmar {

// One character's outline as nodes in font units, and its advance.
struct GlyphNodes {
    PathObject nodes;
    int cell = 0;
};

namespace {

// The longest face name a font request carries.
constexpr u32 kMaxFaceNameBytes = 31;

// The glyphs of the faces asked for so far, each character once per face and style, shared by
// every text in them (the nodes are in font units, so sizes share them too). Kept only for an
// engine whose outlines never change, and forgotten when another engine is put in place (texts
// holding glyphs of a forgotten face keep that face alive). Outlines
// are built on the main thread only (drawing threads find them built), so it takes no lock.
class GlyphCache {
public:
    using Face = std::unordered_map<char16_t, GlyphNodes>;

    // The glyphs of a face and style; null when the engine's outlines may not be kept.
    const std::shared_ptr<Face>* For(platform::FontEngine& engine, const String& face, bool bold,
                                     bool italic) {
        const std::uint64_t installation = platform::FontEngineInstallation();
        if (&engine != engine_ || installation != installation_) {
            faces_.clear();
            engine_ = &engine;
            installation_ = installation;
        }
        if (!engine.OutlinesAreFixed())
            return nullptr;
        std::string key(face.CStr(), face.Length());
        key += bold ? 'b' : '-';
        key += italic ? 'i' : '-';
        std::shared_ptr<Face>& glyphs = faces_[key];
        if (!glyphs)
            glyphs = std::make_shared<Face>();
        return &glyphs;
    }

private:
    const platform::FontEngine* engine_ = nullptr;
    std::uint64_t installation_ = 0;
    std::unordered_map<std::string, std::shared_ptr<Face>> faces_;
};

GlyphCache& Glyphs() {
    static GlyphCache cache;
    return cache;
}

void LoadGlyph(platform::FontEngine& engine, const String& face, bool bold, bool italic, char16_t c,
               GlyphNodes& out) {
    platform::GlyphOutline glyph;
    out.nodes.ClearNodes();
    if (engine.GetGlyphOutline(face.CStr(), bold, italic, c, glyph))
        AppendGlyphOutline(glyph, out.nodes);
    out.cell = glyph.cellIncrement;
}

String FaceName(const char* faceName) {
    const char* name = faceName ? faceName : "";
    return String(name, static_cast<u32>(strnlen(name, kMaxFaceNameBytes)));
}

} // namespace

bool ShareTextGlyphs(const char* text, const char* faceName, bool bold, bool italic, GlyphRun& run,
                     double& advance) {
    run = {};
    const String face = FaceName(faceName);
    platform::FontEngine& engine = platform::GetFontEngine();
    const std::shared_ptr<GlyphCache::Face>* cached = Glyphs().For(engine, face, bold, italic);
    if (!cached)
        return false;
    WideString wide;
    wide.FromUtf8(text);
    GlyphCache::Face& glyphs = **cached;
    run.glyphs.reserve(wide.View().size());
    double pen = 0;
    for (char16_t c : wide.View()) {
        auto [found, added] = glyphs.try_emplace(c);
        if (added)
            LoadGlyph(engine, face, bold, italic, c, found->second);
        run.glyphs.push_back(&found->second);
        pen += found->second.cell;
    }
    run.face = *cached;
    advance = pen;
    return true;
}

void PlaceGlyphRun(const GlyphRun& run, const Matrix* matrices, std::size_t count, PathObject& path) {
    u32 nodes = path.CountNodes();
    for (const GlyphNodes* glyph : run.glyphs)
        nodes += glyph->nodes.CountNodes();
    path.Points().Reserve(nodes);
    path.Types().Reserve(nodes);
    double pen = 0;
    for (const GlyphNodes* glyph : run.glyphs) {
        const PointArray& points = glyph->nodes.Points();
        const ByteArray& types = glyph->nodes.Types();
        for (u32 i = 0; i < points.Count(); ++i) {
            // The same steps as an offset append followed by transforms of the whole path.
            double x = points[i].x + pen;
            double y = points[i].y + 0.0;
            for (std::size_t m = 0; m < count; ++m)
                matrices[m].Apply(x, y);
            path.AddNode(x, y, types[i]);
        }
        pen += glyph->cell;
    }
}

double BuildTextOutline(const char* text, const char* faceName, bool bold, bool italic, PathObject& path) {
    GlyphRun run;
    double advance = 0;
    if (ShareTextGlyphs(text, faceName, bold, italic, run, advance)) {
        PlaceGlyphRun(run, nullptr, 0, path);
        return advance;
    }
    const String face = FaceName(faceName);
    WideString wide;
    wide.FromUtf8(text);
    platform::FontEngine& engine = platform::GetFontEngine();
    double pen = 0;
    GlyphNodes glyph;
    for (char16_t c : wide.View()) {
        LoadGlyph(engine, face, bold, italic, c, glyph);
        path.AppendNodesOffset(glyph.nodes, pen, 0.0);
        pen += glyph.cell;
    }
    return pen;
}

} // namespace velmar
