// The desktop's "open" of a web address or document.
#pragma once

#include <string>

namespace velmar::platform {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens the address with the desktop's handler; false when nothing could be started.
    virtual bool OpenUrl(const std::string& url) = 0;
};

// The shell in use; one that opens nothing until a window or a test installs its own.
Shell& CurrentShell();
// Installs a shell (not owned); null restores the inert one.
void SetShell(Shell* shell);

// The online help address: the environment setting VELMAR_HELP_URL, or the project's README.
std::string HelpUrl();

} // namespace velmar::platform
