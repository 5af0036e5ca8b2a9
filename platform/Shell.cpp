// The installed shell, the inert default and the help address setting.
#include "platform/Shell.h"

#include "platform/Files.h"

#include <cstdlib>
#include <filesystem>

namespace velmar::platform {

namespace {

// Without a setting the help is the project's README: beside the program, one folder up (the
// build folder of a checkout), or where a package installs its documents.
std::string DefaultHelpUrl() {
    const std::filesystem::path program(ModulePath());
    for (const std::filesystem::path& folder : {program.parent_path(), program.parent_path().parent_path()}) {
        std::error_code error;
        const std::filesystem::path readme = folder / "README.md";
        if (!folder.empty() && std::filesystem::is_regular_file(readme, error))
            return "file://" + readme.string();
    }
    return "file:///usr/share/doc/velmar/README.md";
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

std::string HelpUrl() {
    const char* setting = std::getenv("VELMAR_HELP_URL");
    return setting && *setting ? std::string(setting) : DefaultHelpUrl();
}

} // namespace velmar::platform
