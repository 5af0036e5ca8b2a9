// Finds the font file for a face name and style through Fontconfig; unknown faces get
// Fontconfig's substitute, so a lookup fails only when no font is installed at all.
#pragma once

#include <string>

struct _FcConfig;

namespace velmar::platform {

// The file that Fontconfig chose, with the synthesis it asks for when the file lacks the style.
struct FontFile {
    std::string path;
    int index = 0;
    bool embolden = false;
    // Slant or other shape change for a synthetic style: x' = xx·x + xy·y, y' = yx·x + yy·y.
    bool transformed = false;
    double xx = 1.0, xy = 0.0, yx = 0.0, yy = 1.0;
};

class FontFileLookup {
public:
    FontFileLookup();
    ~FontFileLookup();
    FontFileLookup(const FontFileLookup&) = delete;
    FontFileLookup& operator=(const FontFileLookup&) = delete;

    bool Find(const char* faceName, bool bold, bool italic, FontFile& out) const;

private:
    _FcConfig* config_ = nullptr;
};

} // namespace velmar::platform
