// The installed shell, the inert default and the help address setting.
#include "platform/Shell.h"

#include "platform/Files.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace velmar::platform {

namespace {

#ifndef VELMAR_BUILD_DIR
// Keeps the shell in use, with one that opens nothing as the default, and works out the help
// address. HelpUrl prefers the environment setting; otherwise the program's own path yields
// candidate files, and the first that exists becomes a file address.
#define VELMAR_BUILD_DIR ""
#define VELMAR_SOURCE_README ""
#endif
#ifndef VELMAR_INSTALLED_DOCDIR
#define VELMAR_INSTALLED_DOCDIR "/usr/share/doc/velmar"
#define VELMAR_DOCDIR_FROM_BINDIR "../share/doc/velmar"
#endif

// Whether path lies within folder.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (folder.empty())
        return false;
    // Purely lexical: the disk is not consulted and symbolic links are not resolved.
    const std::filesystem::path relative =
        path.lexically_normal().lexically_relative(folder.lexically_normal());
    // For folder /a/build, /a/build/app gives "app" and is inside, while /a/bin/app gives
    // "../bin/app" and is not. An empty result means that no relative path exists.
    return !relative.empty() && *relative.begin() != "..";
}

class InertShell : public Shell {
public:
    bool OpenUrl(const std::string&) override { return false; }
};

Shell*& Installed() {
    static Shell* installed = nullptr;
    return installed;
}

} // namespace

Shell& CurrentShell() {
    static InertShell inert;
    Shell* installed = Installed();
    return installed ? *installed : inert;
}

void SetShell(Shell* shell) {
    Installed() = shell;
}

std::vector<std::string> HelpFileCandidatesFor(const std::string& executable) {
    const std::filesystem::path program(executable);
    if (IsWithin(program, VELMAR_BUILD_DIR))
        return {VELMAR_SOURCE_README};
    // With the default macro, /opt/v/bin/app leads to /opt/v/share/doc/velmar/README.md, so a
    // relocated install finds its own copy before the fixed folder's.
    const std::filesystem::path ownPrefix = program.parent_path() / VELMAR_DOCDIR_FROM_BINDIR / "README.md";
    return {ownPrefix.lexically_normal().string(), std::string(VELMAR_INSTALLED_DOCDIR) + "/README.md"};
}

std::vector<std::string> HelpFileCandidates() {
    return HelpFileCandidatesFor(ModulePath());
}

std::string HelpUrlFrom(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        std::error_code error;
        // The error argument keeps a failed lookup from throwing; that candidate is passed over.
        if (!candidate.empty() && std::filesystem::is_regular_file(candidate, error))
            return "file://" + std::filesystem::absolute(candidate, error).string();
    }
    return {};
}

std::string HelpUrl() {
    const char* setting = std::getenv("VELMAR_HELP_URL");
    // An empty setting counts as unset; any other is returned unchecked.
    return setting && *setting ? std::string(setting) : HelpUrlFrom(HelpFileCandidates());
}

} // namespace velmar::platform
