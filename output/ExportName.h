// File names proposed by the export commands.
#pragma once

#include "core/String.h"

namespace velmar {

// A drawing name ending in .velmar, .vel or .mar (any letter case) with that ending replaced by
// extension (given without its dot); any other name unchanged.
String ProposedExportName(const String& fileName, const char* extension);

} // namespace velmar
