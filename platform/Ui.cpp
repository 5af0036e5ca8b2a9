/*
 * Turns printf-style calls into finished text and hands it to the installed Ui, or to a built-in
 * one that writes to standard error. The text is complete before the Ui is looked up, so a Ui
 * deals with plain strings and not with formats. The choice of Ui is one process-wide pointer, not
 * owned; InstallUi returns the old value so that nested installations can be undone in reverse
 * order.
 */
#include "platform/Ui.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace velmar::platform {

namespace {

class StandardErrorUi final : public Ui {
public:
    int Message(const std::string& text, u32 flags) override {
        std::fprintf(stderr, "%s\n", text.c_str());
        // The mask drops the icon bits: kMsgYesNo | kMsgIconQuestion is 0x24, leaving 0x04 and the
        // answer kIdNo.
        switch (flags & kMsgButtonMask) {
        case kMsgYesNo:
        case kMsgYesNoCancel:
            return kIdNo;
        case kMsgOkCancel:
            return kIdCancel;
        default:
            return kIdOk;
        }
    }
};

Ui*& Installed() {
    static Ui* ui = nullptr;
    return ui;
}

} // namespace

Ui& CurrentUi() {
    static StandardErrorUi standardError;
    Ui* ui = Installed();
    return ui ? *ui : standardError;
}

Ui* InstallUi(Ui* ui) {
    Ui* previous = Installed();
    Installed() = ui;
    return previous;
}

} // namespace velmar::platform

namespace velmar {

namespace {
// Formats without a size limit: a long message grows the work area instead of overrunning it.
std::string FormatMessage(const char* format, va_list args) {
    // Measuring uses up an argument list, so it works on a copy and args stays fresh for the
    // second pass. An empty result and a formatting error both give an empty text.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    std::vector<char> text(static_cast<size_t>(n) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    return std::string(text.data(), static_cast<size_t>(n));
}
} // namespace

int ShowMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = FormatMessage(format, args);
    va_end(args);
    return platform::CurrentUi().Message(text, platform::kMsgOk | platform::kMsgIconInformation);
}

int AskMessage(u32 flags, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = FormatMessage(format, args);
    va_end(args);
    return platform::CurrentUi().Message(text, flags);
}

} // namespace velmar
