// The installed font engine and the default without outlines.
#include "platform/FontEngine.h"

namespace velmar::platform {

namespace {

// Keeps one process-wide engine pointer and a count of installs; while the pointer is null,
// lookups get a static engine that fails each request, so callers need no null test.
class NoOutlines : public FontEngine {
public:
    bool GetGlyphOutline(const char*, bool, bool, char16_t, GlyphOutline& out) override {
        // Drops contours and cell increment left from an earlier request, so a failure leaves none
        // behind.
        out = {};
        return false;
    }
};

FontEngine*& Installed() {
    static FontEngine* installed = nullptr;
    return installed;
}

std::uint64_t& Installations() {
    static std::uint64_t installations = 0;
    return installations;
}

} // namespace

std::uint64_t FontEngineInstallation() {
    return Installations();
}

FontEngine& GetFontEngine() {
    static NoOutlines none;
    FontEngine* installed = Installed();
    return installed ? *installed : none;
}

FontEngine* SetFontEngine(FontEngine* engine) {
    FontEngine* previous = Installed();
    Installed() = engine;
    ++Installations();
    return previous;
}

} // namespace velmar::platform
