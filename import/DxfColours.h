// The AutoCAD colour index as 0xRRGGBB.
#pragma once

#include "core/Types.h"

namespace velmar {

// Colours 1 to 255 of the standard palette; 7 (white on a dark screen) is black on paper. Other
// numbers give black.
u32 AciColour(int index);

} // namespace velmar
