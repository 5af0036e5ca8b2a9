// The installed font engine and the default without outlines.
#include "platform/FontEngine.h"

namespace velmar::platform {

namespace {

class NoOutlines : public FontEngine {
public:
    bool GetGlyphOutline(const char*, bool, bool, char16_t, GlyphOutline& out) override {
        out = {};
        return false;
    }
};

FontEngine*& Installed() {
    static FontEngine* installed = nullptr;
    return installed;
}

} // namespace

FontEngine& GetFontEngine() {
    static NoOutlines none;
    FontEngine* installed = Installed();
    return installed ? *installed : none;
}

FontEngine* SetFontEngine(FontEngine* engine) {
    FontEngine* previous = Installed();
    Installed() = engine;
    return previous;
}

} // namespace velmar::platform
