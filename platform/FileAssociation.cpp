// The XDG form of the file association: a shared MIME info package and a desktop entry.
#include "platform/FileAssociation.h"

#include "InstalledMimePackage.h"

#include "platform/Files.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char** environ;

namespace velmar::platform {

namespace {

constexpr const char* kMimeType = "application/x-velmar";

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
        else
            value += c;
    }
    return value;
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
    if (dataHome.empty() || programPath.empty())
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

void RegisterFileAssociation() {
    const std::string dataHome = XdgDataHome(), program = ModulePath();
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
