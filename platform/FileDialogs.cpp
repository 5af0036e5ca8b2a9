// The installed file choosers and the cancelling default.
#include "platform/FileDialogs.h"

namespace velmar::platform {

namespace {

class CancellingFileDialogs : public FileDialogs {
public:
    // The path stays untouched, so a caller finds its old contents beside the false.
    bool AskOpenFileName(const FileDialogRequest&, std::string&) override { return false; }
    bool AskSaveFileName(const FileDialogRequest&, std::string&) override { return false; }
};

FileDialogs*& Installed() {
    static FileDialogs* installed = nullptr;
    return installed;
}

} // namespace

FileDialogs& CurrentFileDialogs() {
    static CancellingFileDialogs cancelling;
    FileDialogs* installed = Installed();
    return installed ? *installed : cancelling;
}

// Only the pointer is kept: dialogs must stay alive while installed, and a reference taken earlier
// from CurrentFileDialogs still names the previous choosers.
void SetFileDialogs(FileDialogs* dialogs) {
    Installed() = dialogs;
}

} // namespace velmar::platform
