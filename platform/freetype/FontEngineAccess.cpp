// The process's font engine: the FreeType engine unless a test has put a substitute in place.
#include "platform/FontEngine.h"
#include "platform/freetype/FreeTypeFontEngine.h"

namespace velmar::platform {

namespace {

// The engine in use; one object for the concern, so tests can swap and restore it.
struct FontEngineSlot {
    FontEngine* substitute = nullptr;

    static FontEngineSlot& Get() {
        static FontEngineSlot slot;
        return slot;
    }
};

FreeTypeFontEngine& ProcessEngine() {
    static FreeTypeFontEngine engine;
    return engine;
}

} // namespace

FontEngine& GetFontEngine() {
    FontEngine* substitute = FontEngineSlot::Get().substitute;
    return substitute ? *substitute : ProcessEngine();
}

void SetFontEngine(FontEngine* engine) {
    FontEngineSlot::Get().substitute = engine;
}

} // namespace velmar::platform
