// Text to glyph outlines through the process's font engine, one UTF-16 code unit at a time.
#include "text/BuildTextOutline.h"

#include "core/String.h"
#include "core/WideString.h"
#include "model/PathObject.h"
#include "platform/FontEngine.h"
#include "text/GlyphOutline.h"

#include <cstring>

namespace velmar {

namespace {

// The longest face name a font request carries.
constexpr u32 kMaxFaceNameBytes = 31;

} // namespace

int BuildTextOutline(const char* text, const char* faceName, bool bold, bool italic, PathObject& path) {
    const char* name = faceName ? faceName : "";
    const String face(name, static_cast<u32>(strnlen(name, kMaxFaceNameBytes)));
    WideString wide;
    wide.FromUtf8(text);
    platform::FontEngine& engine = platform::GetFontEngine();
    platform::GlyphOutline glyph;
    PathObject scratch;
    int pen = 0;
    for (char16_t c : wide.View()) {
        if (engine.GetGlyphOutline(face.CStr(), bold, italic, c, glyph)) {
            AppendGlyphOutline(glyph, scratch);
        }
        path.AppendNodesOffset(scratch, pen, 0.0);
        pen += glyph.cellIncrement;
        scratch.ClearNodes();
    }
    return pen;
}

} // namespace velmar
