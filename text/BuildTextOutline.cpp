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

namespace {

// The longest face name a font request carries.
constexpr u32 kMaxFaceNameBytes = 31;

// One character's outline as nodes in font units, and its advance.
struct GlyphNodes {
    PathObject nodes;
    int cell = 0;
};

// The glyphs of the faces asked for so far, each character once per face and style, shared by
// every text in them (the nodes are in font units, so sizes share them too). Kept only for an
// engine whose outlines never change, and forgotten when another engine is put in place. Outlines
// are built on the main thread only (drawing threads find them built), so it takes no lock.
class GlyphCache {
public:
    using Face = std::unordered_map<char16_t, GlyphNodes>;

    // The glyphs of a face and style; null when the engine's outlines may not be kept.
    Face* For(platform::FontEngine& engine, const String& face, bool bold, bool italic) {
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
        return &faces_[key];
    }

private:
    const platform::FontEngine* engine_ = nullptr;
    std::uint64_t installation_ = 0;
    std::unordered_map<std::string, Face> faces_;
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

} // namespace

int BuildTextOutline(const char* text, const char* faceName, bool bold, bool italic, PathObject& path) {
    const char* name = faceName ? faceName : "";
    const String face(name, static_cast<u32>(strnlen(name, kMaxFaceNameBytes)));
    WideString wide;
    wide.FromUtf8(text);
    platform::FontEngine& engine = platform::GetFontEngine();
    GlyphCache::Face* cached = Glyphs().For(engine, face, bold, italic);
    int pen = 0;
    if (!cached) {
        GlyphNodes glyph;
        for (char16_t c : wide.View()) {
            LoadGlyph(engine, face, bold, italic, c, glyph);
            path.AppendNodesOffset(glyph.nodes, pen, 0.0);
            pen += glyph.cell;
        }
        return pen;
    }
    std::vector<const GlyphNodes*> glyphs;
    u32 nodes = path.CountNodes();
    for (char16_t c : wide.View()) {
        auto [found, added] = cached->try_emplace(c);
        if (added)
            LoadGlyph(engine, face, bold, italic, c, found->second);
        glyphs.push_back(&found->second);
        nodes += found->second.nodes.CountNodes();
    }
    path.Points().Reserve(nodes);
    path.Types().Reserve(nodes);
    for (const GlyphNodes* glyph : glyphs) {
        path.AppendNodesOffset(glyph->nodes, pen, 0.0);
        pen += glyph->cell;
    }
    return pen;
}

} // namespace velmar
