// Fontconfig lookup of the font file for a face name and style.
#include "platform/freetype/FontFileLookup.h"

#include "encoding/Encoding.h"

#include <fontconfig/fontconfig.h>
#include <string>

namespace velmar::platform {

// Asks Fontconfig for the closest installed font to a face name, weight and slant, and copies the
// answer into a FontFile that needs nothing from Fontconfig afterwards. The configuration and its
// font list are loaded once here, belong to this object and are released by the destructor. If
// loading fails, config_ stays null and Find returns false.
FontFileLookup::FontFileLookup() : config_(FcInitLoadConfigAndFonts()) {}

FontFileLookup::~FontFileLookup() {
    if (config_) {
        FcConfigDestroy(config_);
    }
}

bool FontFileLookup::Find(const char* faceName, bool bold, bool italic, FontFile& out) const {
    if (!config_) {
        return false;
    }
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) {
        return false;
    }
    // Without a name no family is requested, and the substitutions below decide the face.
    if (faceName && *faceName) {
        // Face names are stored in the code page; Fontconfig reads UTF-8.
        const std::string family = AnsiToUtf8(faceName);
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must precede FcFontMatch: the first applies the configuration's rules,
    // such as aliases, and the second fills in properties still unset.
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        return false;
    }
    bool found = false;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        found = true;
        out = FontFile{};
        // The string belongs to match, so it is copied before match is destroyed.
        out.path = reinterpret_cast<const char*>(file);
        int index = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) {
            out.index = index;
        }
        FcBool embolden = FcFalse;
        if (FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch) {
            out.embolden = embolden == FcTrue;
        }
        FcMatrix* matrix = nullptr;
        if (FcPatternGetMatrix(match, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix) {
            out.xx = matrix->xx;
            out.xy = matrix->xy;
            out.yx = matrix->yx;
            out.yy = matrix->yy;
            // Only the exact identity counts as untransformed; a slant with xy = 0.2 sets the
            // flag.
            out.transformed = !(out.xx == 1.0 && out.xy == 0.0 && out.yx == 0.0 && out.yy == 1.0);
        }
    }
    FcPatternDestroy(match);
    return found;
}

} // namespace velmar::platform
