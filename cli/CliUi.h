// Messages of the engine as one line each on standard error, the way velmar-cli reports.
#pragma once

#include "platform/Ui.h"

#include <string>

namespace velmar::cli {

class CliUi : public platform::Ui {
public:
    int Message(const std::string& text, u32 flags) override;
    // Whether any message was shown.
    bool Reported() const { return reported_; }

private:
    bool reported_ = false;
};

// Prints "velmar-cli: " and the message with its line breaks turned into blanks.
void ReportError(const std::string& text);

} // namespace velmar::cli
