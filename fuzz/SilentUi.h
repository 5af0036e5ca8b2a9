// A message-box stand-in for the fuzz targets: every message is swallowed.
#pragma once

#include "platform/Ui.h"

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

} // namespace velmar::fuzzing
