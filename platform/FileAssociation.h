// Registers the .velMar file type with the desktop (XDG shared MIME info and a desktop entry).
#pragma once

#include <string>
#include <vector>

namespace velmar::platform {

// Writes <dataHome>/mime/packages/velmar.xml and <dataHome>/applications/velmar.desktop with
// an Exec line for programPath. Creates missing folders; false at the first failure.
bool WriteFileAssociation(const std::string& dataHome, const std::string& programPath);

// Rebuilds the MIME and desktop caches under dataHome with update-mime-database and
// update-desktop-database when they are installed; failures are silent.
void RefreshDesktopCaches(const std::string& dataHome);

// $XDG_DATA_HOME, or $HOME/.local/share; empty when neither is set.
std::string XdgDataHome();

// Whether a desktop entry can name the program: its path holds no control character other
// than tab, carriage return and line feed (which the entry escapes).
bool IsRegistrablePath(const std::string& programPath);

// The program the per-user entry under dataHome opens files with; empty when there is none.
std::string RegisteredProgram(const std::string& dataHome);

// Whether the running program registers itself under dataHome: the per-user entry names it or
// a program that no longer exists, or there is no per-user entry and no installed one in the
// system's data folders. Another copy's association that still works is left alone, so a
// build tree's copy takes over nothing.
bool ShouldRegister(const std::string& dataHome, const std::vector<std::string>& systemDataDirs,
                    const std::string& programPath);

// Writes the association for the running program in XdgDataHome() when ShouldRegister says so
// and, when that changed anything, refreshes the caches in the background; failures are silent.
void RegisterFileAssociation();

} // namespace velmar::platform
