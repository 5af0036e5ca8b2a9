// Registers the .velMar file type with the desktop (XDG shared MIME info and a desktop entry).
#pragma once

#include <string>

namespace velmar::platform {

// Writes <dataHome>/mime/packages/velmar.xml and <dataHome>/applications/velmar.desktop with
// an Exec line for programPath. Creates missing folders; false at the first failure.
bool WriteFileAssociation(const std::string& dataHome, const std::string& programPath);

// Rebuilds the MIME and desktop caches under dataHome with update-mime-database and
// update-desktop-database when they are installed; failures are silent.
void RefreshDesktopCaches(const std::string& dataHome);

// $XDG_DATA_HOME, or $HOME/.local/share; empty when neither is set.
std::string XdgDataHome();

// Rewrites the association for the running program in XdgDataHome() and, when that changed
// anything, refreshes the caches in the background; failures are silent.
void RegisterFileAssociation();

} // namespace velmar::platform
