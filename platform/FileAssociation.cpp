// The XDG form of the file association: a shared MIME info package and a desktop entry.
#include "platform/FileAssociation.h"

#include "InstalledMimePackage.h"

#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace velmar::platform {

namespace {

constexpr const char* kMimeType = "application/x-velmar";
// The entry the installation puts into the system's data folders.
constexpr std::string_view kInstalledEntry = "org.velmar.Velmar.desktop";

// Creates every missing folder of path; true when it exists afterwards.
bool MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && mkdir(prefix.c_str(), 0755) != 0 && !FileExists(prefix))
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

// A desktop entry's Exec value: the program as one quoted argument ("`$\ escaped inside the
// quotes, % doubled against field codes), then written with the escapes of a string value.
std::string QuoteExec(const std::string& program) {
    std::string argument = "\"";
    for (char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            argument += '\\';
        if (c == '%')
            argument += '%';
        argument += c;
    }
    argument += '"';
    std::string value;
    for (char c : argument) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '\n')
            value += "\\n";
        else if (c == '\t')
            value += "\\t";
        else if (c == '\r')
            value += "\\r";
        else
            value += c;
    }
    return value;
}

// The first argument of an Exec value as QuoteExec wrote it (or unquoted up to a blank); empty
// when the value says nothing readable.
std::string ProgramOfExec(std::string_view value) {
    std::string argument;
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            c = next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next == 's' ? ' ' : next;
        }
        argument += c;
    }
    std::string program;
    if (argument.empty() || argument[0] != '"')
        return argument.substr(0, argument.find(' '));
    for (std::size_t i = 1; i < argument.size(); ++i) {
        const char c = argument[i];
        if (c == '"')
            return program;
        if (c == '\\' && i + 1 < argument.size())
            program += argument[++i];
        else if (c == '%' && i + 1 < argument.size() && argument[i + 1] == '%')
            program += argument[++i];
        else
            program += c;
    }
    return {}; // no closing quote
}

// The folders of $XDG_DATA_DIRS, or its default.
std::vector<std::string> XdgDataDirs() {
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        if (colon > start && list[start] == '/')
            folders.push_back(list.substr(start, colon - start));
        start = colon + 1;
    }
    return folders;
}

// The same package the installation puts into the system's MIME folder.
std::string MimePackage() {
    return kInstalledMimePackage;
}

// Opens files for this program; the installed entry is the one menus show.
std::string DesktopEntry(const std::string& programPath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Velmar\n"
           "Icon=org.velmar.Velmar\n"
           "Exec=" +
           QuoteExec(programPath) +
           " %f\n"
           "MimeType=" +
           kMimeType +
           ";\n"
           "NoDisplay=true\n"
           "Terminal=false\n";
}

// Runs program with one argument, its output discarded; failures (not installed, an error
// exit) are silent.
void RunQuietly(const char* program, const std::string& argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string name = program, value = argument;
    char* argv[] = {name.data(), value.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, &actions, nullptr, argv, environ) == 0)
        waitpid(child, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
}

bool HoldsAlready(const std::string& path, const std::string& text) {
    std::string old;
    return ReadWholeFile(path, old) && old == text;
}

} // namespace

bool WriteFileAssociation(const std::string& dataHome, const std::string& programPath) {
    if (dataHome.empty() || !IsRegistrablePath(programPath))
        return false;
    return MakeFolders(dataHome + "/mime/packages") &&
           WriteWholeFile(dataHome + "/mime/packages/velmar.xml", MimePackage()) &&
           MakeFolders(dataHome + "/applications") &&
           WriteWholeFile(dataHome + "/applications/velmar.desktop", DesktopEntry(programPath));
}

void RefreshDesktopCaches(const std::string& dataHome) {
    RunQuietly("update-mime-database", dataHome + "/mime");
    RunQuietly("update-desktop-database", dataHome + "/applications");
}

std::string XdgDataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/')
        return dataHome;
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share" : std::string();
}

bool IsRegistrablePath(const std::string& programPath) {
    for (char c : programPath) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F)
            return false;
    }
    return !programPath.empty();
}

std::string RegisteredProgram(const std::string& dataHome) {
    std::string entry;
    if (dataHome.empty() || !ReadWholeFile(dataHome + "/applications/velmar.desktop", entry))
        return {};
    for (std::size_t start = 0; start < entry.size();) {
        const std::size_t end = std::min(entry.find('\n', start), entry.size());
        const std::string_view line(entry.data() + start, end - start);
        if (line.starts_with("Exec="))
            return ProgramOfExec(line.substr(5));
        start = end + 1;
    }
    return {};
}

bool ShouldRegister(const std::string& dataHome, const std::vector<std::string>& systemDataDirs,
                    const std::string& programPath) {
    if (dataHome.empty() || !IsRegistrablePath(programPath))
        return false;
    // Another copy that still exists keeps the association it has.
    const std::string registered = RegisteredProgram(dataHome);
    if (!registered.empty())
        return registered == programPath || !FileExists(registered);
    for (const std::string& folder : systemDataDirs)
        if (FileExists(folder + "/applications/" + std::string(kInstalledEntry)))
            return false;
    return true;
}

void RegisterFileAssociation() {
    const std::string dataHome = XdgDataHome(), program = ModulePath();
    if (!ShouldRegister(dataHome, XdgDataDirs(), program))
        return;
    // The caches are rebuilt only when the files change (or were never indexed): the desktop's
    // own tools then find the type, while an unchanged start costs no processes.
    const bool current = !dataHome.empty() &&
                         HoldsAlready(dataHome + "/mime/packages/velmar.xml", MimePackage()) &&
                         HoldsAlready(dataHome + "/applications/velmar.desktop", DesktopEntry(program)) &&
                         FileExists(dataHome + "/mime/mime.cache");
    if (!WriteFileAssociation(dataHome, program) || current)
        return;
    try {
        std::thread(RefreshDesktopCaches, dataHome).detach();
    } catch (const std::system_error&) { // no thread to spare: refreshed before the window opens
        RefreshDesktopCaches(dataHome);
    }
}

} // namespace velmar::platform
