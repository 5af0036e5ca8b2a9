// File names proposed by the export commands.
#pragma once

#include "core/String.h"

namespace velmar {

// A drawing name ending in .velmar, .vel or .mar (any letter case) with that ending replaced by
// extension (given without its dot); any other name unchanged.
String ProposedExportName(const String& fileName, const char* extension);

// The name an export command proposes: taken from the first drawing exported, then kept for the
// rest of the run.
class RememberedExportName {
public:
    // The remembered name; the first call takes it from fileName (as ProposedExportName), or
    // fallback when that is empty.
    const String& Propose(const String& fileName, const char* extension, const char* fallback);
    void Reset() { name_.Clear(); }

private:
    String name_;
};

} // namespace velmar
