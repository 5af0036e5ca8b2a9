// The recent list in the settings, and opening by name with the question and the import.
#include "app/commands/RecentFiles.h"

#include "app/commands/FileCommands.h"
#include "app/dialogs/UnsavedChanges.h"
#include "exchange/ExchangeFile.h"
#include "import/PictureImport.h"
#include "model/History.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/Ui.h"

#include <algorithm>
#include <cctype>

namespace velmar {

namespace {

// Keeps the recent list under one settings key and opens files by name. Each change reads the
// list, edits a copy and writes it back whole, so no second list in memory can fall out of step. A
// menu id becomes an index, then a path, and OpenFileFromOutside decides by the extension:
// exchange files are imported into the present drawing, while others replace it after the question
// about unsaved changes.
const char kRecentKey[] = "recentFiles";

// The extension in lower case, empty when there is none.
std::string ExtensionOf(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    // A dot followed by a slash belongs to a folder: "/a.b/plan" has no extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return {};
    std::string extension = path.substr(dot + 1);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of non-ASCII names can have as plain char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool IsExchangeFile(const std::string& path) {
    const std::string extension = ExtensionOf(path);
    return extension == "g" || extension == "jgs";
}

} // namespace

std::vector<std::string> RecentFiles() {
    std::vector<std::string> paths = platform::CurrentSettings().ReadList(kRecentKey);
    // The stored list may be longer than the limit; cutting it here keeps indexes within the menu
    // ids.
    if (paths.size() > kMostRecentFiles)
        paths.resize(kMostRecentFiles);
    return paths;
}

void AddRecentFile(const std::string& path) {
    std::vector<std::string> paths = RecentFiles();
    // Erasing before inserting moves a known path to the front instead of listing it twice. Paths
    // are compared as exact text.
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    // Eight entries plus a new one make nine, and the last, oldest one goes.
    if (paths.size() > kMostRecentFiles)
        paths.resize(kMostRecentFiles);
    platform::CurrentSettings().WriteList(kRecentKey, paths);
}

void RemoveRecentFile(const std::string& path) {
    std::vector<std::string> paths = RecentFiles();
    std::erase(paths, path);
    platform::CurrentSettings().WriteList(kRecentKey, paths);
}

std::string RecentFileMenuText(u32 index, const std::string& path) {
    std::string escaped; // an '&' of the path is shown, not taken as an access key
    for (char c : path) {
        escaped += c;
        if (c == '&')
            escaped += '&';
    }
    // Index 0 with "/a&b.g" gives "&1 /a&&b.g"; only the first ampersand marks an access key.
    return "&" + std::to_string(index + 1) + " " + escaped;
}

// ExtensionOf has lowered the letters, so "velmar" here also matches .velMar.
bool OpensFromOutside(const std::string& path) {
    return IsExchangeFile(path) || ExtensionOf(path) == "velmar" || PictureFormatOfName(path).has_value();
}

bool OpenFileFromOutside(Document& document, const std::string& path) {
    // Tested before anything else, so a missing file raises no question about unsaved changes.
    if (!platform::FileExists(path)) {
        ShowMessage("Die Datei „%s“ gibt es nicht mehr.", path.c_str());
        RemoveRecentFile(path);
        return false;
    }
    if (IsExchangeFile(path)) {
        HistoryStep undoStep(document, StepScope::Drawing);
        return ImportExchangeFile(document, path.c_str());
    }
    if (!ConfirmDiscardChanges(document))
        return false;
    return OpenFileByName(document, path.c_str());
}

bool OpenRecentFile(Document& document, int commandId) {
    const std::vector<std::string> paths = RecentFiles();
    // An id below the first wraps to a large unsigned number, but the checks below reject it
    // before it is used. Id 32892 gives index 2, the third entry.
    const u32 index = static_cast<u32>(commandId - kRecentFileFirstId);
    if (!IsRecentFileCommand(commandId) || index >= paths.size())
        return false;
    // The path refers into the local copy, so it stays valid when opening rewrites the stored
    // list.
    return OpenFileFromOutside(document, paths[index]);
}

} // namespace velmar
