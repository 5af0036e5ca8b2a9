// Messages of the engine as one line each on standard error, the way velmar-cli reports.
#pragma once

#include "platform/Ui.h"

#include <string>

namespace velmar::cli {

class CliUi : public platform::Ui {
public:
    int Message(const std::string& text, u32 flags) override;
};

// Notices whether the engine shows a message while it lives, passing each on to the Ui in force
// before it.
class MessageWatch : public platform::Ui {
public:
    MessageWatch() : next_(platform::CurrentUi()), scope_(*this) {}
    int Message(const std::string& text, u32 flags) override {
        shown_ = true;
        return next_.Message(text, flags);
    }
    bool Shown() const { return shown_; }

private:
    platform::Ui& next_;
    bool shown_ = false;
    platform::ScopedUi scope_;
};

// Prints "velmar-cli: " and the message with its line breaks turned into blanks.
void ReportError(const std::string& text);

} // namespace velmar::cli
