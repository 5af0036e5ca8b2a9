// File names proposed by the export commands, and the default extension of a chosen name.
#pragma once

#include "core/String.h"

namespace velmar {

// A drawing name ending in .velmar, .vel or .mar (any letter case) with that ending replaced by
// extension (given without its dot); any other name unchanged.
String ProposedExportName(const String& fileName, const char* extension);
// path with extension (given with its dot) appended when its last part has no '.'.
String WithDefaultExtension(const String& path, const char* extension);

} // namespace velmar
