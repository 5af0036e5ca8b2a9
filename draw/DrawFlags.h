// The third argument of Draw.
#pragma once

#include "core/Types.h"

namespace velmar {

constexpr u32 DrawNodes = 1;       // only the node marks and Bézier handles of a path
constexpr u32 DrawConcept = 2;     // thin outlines, no fills (concept display, drag previews)
constexpr u32 DrawTextOutline = 4; // the path is the outline of a text object

} // namespace velmar
