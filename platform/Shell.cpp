// The installed shell, the inert default and the help address setting.
#include "platform/Shell.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace velmar::platform {

namespace {

#ifndef VELMAR_SOURCE_README
#define VELMAR_SOURCE_README ""
#endif
#ifndef VELMAR_INSTALLED_README
#define VELMAR_INSTALLED_README "/usr/share/doc/velmar/README.md"
#endif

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

std::vector<std::string> HelpFileCandidates() {
    return {VELMAR_SOURCE_README, VELMAR_INSTALLED_README};
}

std::string HelpUrlFrom(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        std::error_code error;
        if (!candidate.empty() && std::filesystem::is_regular_file(candidate, error))
            return "file://" + std::filesystem::absolute(candidate, error).string();
    }
    return {};
}

std::string HelpUrl() {
    const char* setting = std::getenv("VELMAR_HELP_URL");
    return setting && *setting ? std::string(setting) : HelpUrlFrom(HelpFileCandidates());
}

} // namespace velmar::platform
