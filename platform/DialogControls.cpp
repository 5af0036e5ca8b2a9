// The installed dialog host and the inert default.
#include "platform/DialogControls.h"

namespace velmar::platform {

namespace {

class InertDialogHost : public DialogHost {
public:
    // RunDialogBeside is inherited and ends up here too, so both forms return 0 without calling
    // the handler.
    int RunDialog(int, DialogHandler&) override { return 0; }
};

// Handing out the pointer by reference lets SetDialogHost assign through it; the local static is
// null before any caller can read it.
DialogHost*& Installed() {
    static DialogHost* installed = nullptr;
    return installed;
}

} // namespace

DialogHost& CurrentDialogHost() {
    static InertDialogHost inert;
    DialogHost* installed = Installed();
    return installed ? *installed : inert;
}

void SetDialogHost(DialogHost* host) {
    Installed() = host;
}

int RunDialog(int templateId, DialogHandler& handler) {
    return CurrentDialogHost().RunDialog(templateId, handler);
}

int RunDialogBeside(int templateId, DialogHandler& handler, ScreenBox keepClear) {
    return CurrentDialogHost().RunDialogBeside(templateId, handler, keepClear);
}

} // namespace velmar::platform
