// Registers the .velMar file type with the desktop (XDG shared MIME info and a desktop entry).
#pragma once

#include <string>

namespace velmar::platform {

// Writes <dataHome>/mime/packages/velmar.xml and <dataHome>/applications/velmar.desktop with
// an Exec line for programPath. Creates missing folders; false at the first failure.
bool WriteFileAssociation(const std::string& dataHome, const std::string& programPath);

// $XDG_DATA_HOME, or $HOME/.local/share; empty when neither is set.
std::string XdgDataHome();

// Rewrites the association for the running program in XdgDataHome(); failures are silent.
void RegisterFileAssociation();

} // namespace velmar::platform
