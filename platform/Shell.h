// The desktop's "open" of a web address or document.
#pragma once

#include <string>
#include <vector>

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

// Where the help file may be for a program at executable, in the order tried: for a program in
// the build folder, the README it was built from; for an installed one, the README in the
// documentation folder of its own prefix (found from the program's folder, so a moved prefix
// works), then in the one it was installed for.
std::vector<std::string> HelpFileCandidatesFor(const std::string& executable);
// The candidates for the running program.
std::vector<std::string> HelpFileCandidates();
// The file address of the first candidate that exists; empty when none does.
std::string HelpUrlFrom(const std::vector<std::string>& candidates);
// The online help address: the environment setting VELMAR_HELP_URL, else HelpUrlFrom the
// candidates; empty when there is no help to open.
std::string HelpUrl();

} // namespace velmar::platform
