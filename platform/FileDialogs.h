// Open and save file choosers with filter lists.
#pragma once

#include <string>
#include <vector>

namespace velmar::platform {

// One entry of a chooser's type list: the shown name and the patterns, ';' separated.
struct FileFilter {
    std::string name;     // e.g. "Velmar-Dateien *.velMar"
    std::string patterns; // e.g. "*.velMar"
};

struct FileDialogRequest {
    std::vector<FileFilter> filters; // the first one is preselected
    std::string initialName;         // prefilled file name, may be empty
    // Saving: appended to a typed name without an extension before the chooser asks about
    // overwriting, so the question is about the file that is written (e.g. "velMar").
    std::string defaultExtension;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Asks for an existing file to read; false when cancelled.
    virtual bool AskOpenFileName(const FileDialogRequest& request, std::string& path) = 0;
    // Asks for a file to write, asking before an existing file is overwritten; false when cancelled.
    virtual bool AskSaveFileName(const FileDialogRequest& request, std::string& path) = 0;
};

// The choosers in use; without a window every request counts as cancelled.
FileDialogs& CurrentFileDialogs();
// Installs choosers (not owned); null restores the cancelling ones.
void SetFileDialogs(FileDialogs* dialogs);

} // namespace velmar::platform
