// FreeType font engine: face lookup and caching, unhinted glyph loading at an em of 1000.
#include "platform/freetype/FreeTypeFontEngine.h"

#include "platform/freetype/FreeTypeOutline.h"

#include FT_OUTLINE_H

#include <cmath>

namespace velmar::platform {

namespace {

// Turns a face name, style and UTF-16 unit into an outline and advance on an em of 1000 pixels, so
// a pixel is a thousandth of the em. Choose finds the face and its synthesis, and LoadGlyphOutline
// loads, reshapes and converts the glyph. Choices are cached by request and faces by file and
// index; the choices only borrow the faces, so both go together in Reset. Calls change these
// caches and the face's single glyph slot, so they must not overlap on one engine.
constexpr FT_F26Dot6 kEmPixels = 1000;

// Folds ASCII capitals only and treats null as an empty name: "Arial" in bold gives "arial|b-".
std::string RequestKey(const char* faceName, bool bold, bool italic) {
    std::string key;
    for (const char* p = faceName ? faceName : ""; *p; ++p) {
        const char c = *p;
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    key += bold ? "|b" : "|-";
    key += italic ? "i" : "-";
    return key;
}

FT_Fixed ToFtFixed(double v) {
    return static_cast<FT_Fixed>(std::lround(v * 65536.0));
}

} // namespace

FreeTypeFontEngine::FreeTypeFontEngine() {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
    }
}

FreeTypeFontEngine::~FreeTypeFontEngine() {
    // Faces must go first, because FT_Done_FreeType destroys those still open and would leave
    // faces_ dangling.
    Reset();
    if (library_) {
        FT_Done_FreeType(library_);
    }
}

void FreeTypeFontEngine::Reset() {
    lastKey_.clear();
    lastChoice_ = nullptr;
    choices_.clear();
    for (auto& [file, face] : faces_) {
        FT_Done_Face(face);
    }
    faces_.clear();
}

FT_Face FreeTypeFontEngine::Open(const std::string& path, int index) {
    const auto key = std::make_pair(path, index);
    if (auto it = faces_.find(key); it != faces_.end()) {
        return it->second;
    }
    FT_Face face = nullptr;
    if (!library_ || FT_New_Face(library_, path.c_str(), index, &face) != 0) {
        return nullptr;
    }
    if (FT_IS_SCALABLE(face)) {
        // At 72 dpi a point is a pixel, so this 26.6 size makes the em exactly 1000 pixels.
        FT_Set_Char_Size(face, 0, kEmPixels * 64, 72, 72);
    }
    faces_.emplace(key, face);
    return face;
}

const FreeTypeFontEngine::FaceChoice& FreeTypeFontEngine::Choose(const char* faceName, bool bold,
                                                                 bool italic) {
    std::string key = RequestKey(faceName, bold, italic);
    if (lastChoice_ && key == lastKey_) {
        return *lastChoice_;
    }
    auto it = choices_.find(key);
    if (it == choices_.end()) {
        FaceChoice choice;
        FontFile file;
        if (lookup_.Find(faceName, bold, italic, file)) {
            choice.face = Open(file.path, file.index);
            choice.synthesis.embolden = file.embolden;
            choice.synthesis.transformed = file.transformed;
            choice.synthesis.matrix = {ToFtFixed(file.xx), ToFtFixed(file.xy), ToFtFixed(file.yx),
                                       ToFtFixed(file.yy)};
        }
        // A failed lookup is stored too, with a null face, so it is not repeated until Reset.
        it = choices_.emplace(key, choice).first;
    }
    lastKey_ = std::move(key);
    // Points into choices_, so Reset clears it along with the map.
    lastChoice_ = &it->second;
    return it->second;
}

bool FreeTypeFontEngine::LoadGlyphOutline(FT_Face face, char16_t codeUnit, const Synthesis& synthesis,
                                          GlyphOutline& out) {
    out = GlyphOutline{};
    if (!face || !FT_IS_SCALABLE(face)) {
        return false;
    }
    // An unmapped unit gives index 0, the face's missing-glyph shape, and so still gets an
    // advance.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, codeUnit), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    FT_Fixed advance = slot->linearHoriAdvance; // 16.16, unhinted
    const bool hasOutline = slot->format == FT_GLYPH_FORMAT_OUTLINE;
    if (hasOutline && synthesis.embolden) {
        // The strength of FreeType's own emboldening: a 24th of the em.
        const FT_Pos strength = kEmPixels * 64 / 24;
        FT_Outline_EmboldenXY(&slot->outline, strength, strength);
        // Shifting by 10 takes 26.6 to 16.16: strength 2666 is about 41.66 pixels, so an advance
        // of 556 ends as 598.
        advance += static_cast<FT_Fixed>(strength) << 10;
    }
    // Slanting follows emboldening, so the added weight is slanted too; the advance stays as it
    // was.
    if (hasOutline && synthesis.transformed) {
        FT_Matrix matrix = synthesis.matrix;
        FT_Outline_Transform(&slot->outline, &matrix);
    }
    // Rounds to the nearest pixel, and is set before the outline check because TextSpacing reads
    // it without looking at the result.
    out.cellIncrement = static_cast<std::int16_t>((advance + 0x8000) >> 16);
    if (!hasOutline) {
        return false;
    }
    // A control character has no shape, whatever glyph the face shows for it; it only advances.
    if (codeUnit >= 0x20) {
        ConvertFreeTypeOutline(slot->outline, out);
    }
    return true;
}

bool FreeTypeFontEngine::GetGlyphOutline(const char* faceName, bool bold, bool italic, char16_t codeUnit,
                                         GlyphOutline& out) {
    const FaceChoice& choice = Choose(faceName, bold, italic);
    return LoadGlyphOutline(choice.face, codeUnit, choice.synthesis, out);
}

} // namespace velmar::platform
