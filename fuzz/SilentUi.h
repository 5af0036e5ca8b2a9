// A message-box stand-in for the fuzz targets: every message is swallowed.
#pragma once

#include "platform/Ui.h"
#include "platform/freetype/FreeTypeFontEngine.h"

#include <string>

namespace velmar::fuzzing {

class SilentUi : public platform::Ui {
public:
    int Message(const std::string&, u32) override { return platform::kIdOk; }
};

// Installs the silent Ui once for the whole run.
inline void SilenceMessages() {
    static SilentUi ui;
    static platform::ScopedUi scoped(ui);
}

// Installs the FreeType font engine once for the whole run, as the programs do.
inline void InstallFonts() {
    static platform::FreeTypeFontEngine fonts;
    static platform::ScopedFontEngine scoped(fonts);
}

} // namespace velmar::fuzzing
