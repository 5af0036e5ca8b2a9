// The font engine over FreeType: faces found through Fontconfig, opened once for the run and
// loaded unhinted at 1000 pixels per em, so one pixel is one font unit.
#pragma once

#include "platform/FontEngine.h"
#include "platform/freetype/FontFileLookup.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace velmar::platform {

class FreeTypeFontEngine final : public FontEngine {
public:
    FreeTypeFontEngine();
    ~FreeTypeFontEngine() override;
    FreeTypeFontEngine(const FreeTypeFontEngine&) = delete;
    FreeTypeFontEngine& operator=(const FreeTypeFontEngine&) = delete;

    bool GetGlyphOutline(const char* faceName, bool bold, bool italic, char16_t codeUnit,
                         GlyphOutline& out) override;
    // The faces are opened once and never change during the run.
    bool OutlinesAreFixed() const override { return true; }

    // Closes every face and forgets every lookup.
    void Reset();

    // Shape changes for a style that the chosen file lacks.
    struct Synthesis {
        bool embolden = false;
        bool transformed = false;
        FT_Matrix matrix{0x10000, 0, 0, 0x10000};
    };

    // The outline of codeUnit in an open face; a face without outlines gives false.
    static bool LoadGlyphOutline(FT_Face face, char16_t codeUnit, const Synthesis& synthesis,
                                 GlyphOutline& out);

private:
    // A face as chosen for one request.
    struct FaceChoice {
        FT_Face face = nullptr; // null when no usable file was found
        Synthesis synthesis;
    };

    const FaceChoice& Choose(const char* faceName, bool bold, bool italic);
    FT_Face Open(const std::string& path, int index);

    FT_Library library_ = nullptr;
    FontFileLookup lookup_;
    std::map<std::pair<std::string, int>, FT_Face> faces_; // owned, by file and face index
    std::unordered_map<std::string, FaceChoice> choices_;  // by lower-case name and style
    std::string lastKey_;
    const FaceChoice* lastChoice_ = nullptr;
};

} // namespace velmar::platform
