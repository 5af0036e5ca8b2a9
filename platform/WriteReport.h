// Telling the user why a whole-file write failed.
#pragma once

#include "platform/Files.h"

#include <string>

namespace velmar::platform {

// The message for a failed write of path. unwritable is the caller's own text for a file that
// cannot be created or written, with one %s for the path; the other failures have their own texts
// (a full disk, a name that is no plain file, the system's reason).
std::string WriteFailureMessage(const char* path, const WriteResult& result, const char* unwritable);
// Shows that message.
void ReportWriteFailure(const char* path, const WriteResult& result, const char* unwritable);

} // namespace velmar::platform
