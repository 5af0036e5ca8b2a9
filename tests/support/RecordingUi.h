// A message-box stand-in that keeps every message shown while it is installed.
#pragma once

#include "platform/Ui.h"

#include <string>
#include <vector>

namespace velmar::testing {

class RecordingUi : public platform::Ui {
public:
    RecordingUi() : scope_(*this) {}
    int Message(const std::string& text, u32 flags) override {
        (void)flags;
        messages.push_back(text);
        return platform::kIdOk;
    }

    std::vector<std::string> messages;

private:
    platform::ScopedUi scope_;
};

} // namespace velmar::testing
