// Whether the process can still map a given amount of memory, asked before handing work to code
// that cannot survive running out (Qt's painting).
#pragma once

#include "core/Types.h"

namespace velmar::platform {

// True when bytes of address space could be mapped now; nothing stays mapped.
bool HasAddressSpaceFor(u64 bytes);

// Throws std::bad_alloc when not: the command that asks reports the lack of memory as any other,
// before anything that cannot unwind has started.
void EnsureAddressSpaceFor(u64 bytes);

} // namespace velmar::platform
