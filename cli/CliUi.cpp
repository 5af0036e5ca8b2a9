// One-line error reporting of velmar-cli.
#include "cli/CliUi.h"

#include <cstdio>

namespace velmar::cli {

void ReportError(const std::string& text) {
    std::string line;
    bool blank = false;
    for (char c : text) {
        bool lineBreak = c == '\r' || c == '\n';
        if (lineBreak) {
            blank = !line.empty();
            continue;
        }
        if (blank)
            line += ' ';
        blank = false;
        line += c;
    }
    std::fprintf(stderr, "velmar-cli: %s\n", line.c_str());
}

int CliUi::Message(const std::string& text, u32 flags) {
    ReportError(text);
    // Questions are answered "no": a script cannot confirm anything.
    u32 buttons = flags & platform::kMsgButtonMask;
    return buttons == platform::kMsgOk ? platform::kIdOk : platform::kIdNo;
}

} // namespace velmar::cli
