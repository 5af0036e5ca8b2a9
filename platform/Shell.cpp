// The installed shell, the inert default and the help address setting.
#include "platform/Shell.h"

#include <cstdlib>

namespace velmar::platform {

namespace {

constexpr const char* kDefaultHelpUrl = "https://velmar.example.org/hilfe/";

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
    return setting && *setting ? setting : kDefaultHelpUrl;
}

} // namespace velmar::platform
