// The temporary files and scratch folders Velmar writes carry the id of the process that made
// them, so that a later write can tell and remove those left behind by a process that was killed.
#pragma once

#include "platform/RemovedOnSignal.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmar::platform {

// The temporary file a write of fileName makes beside it: ".<fileName>.velmar-<pid>-<n>.tmp".
std::string TemporaryName(const std::string& fileName, long pid, unsigned n);

// The process id in a name of that form; 0 for any other name.
long ProcessOfTemporary(std::string_view name);

// Removes the temporary files in folder whose process no longer runs.
void RemoveStaleTemporaries(const std::string& folder);

// The start of a scratch folder's name in the system's temporary folder: "<prefix><pid>-".
std::string ScratchPrefix(const std::string& prefix, long pid);

// Removes, with their content, the folders in parent named ScratchPrefix(prefix, pid) and more
// whose process no longer runs.
void RemoveStaleScratchFolders(const std::string& parent, const std::string& prefix);

// Removes the stale ones, then makes a new private folder ScratchPrefix(prefix, own pid) and a
// random word in parent, registered in removal before it exists. Empty when none can be made.
std::string MakeScratchFolder(const std::string& parent, const std::string& prefix,
                              std::optional<RemovedOnSignal>& removal);

} // namespace velmar::platform
