// Makes one allocation through operator new fail, so tests can run a command out of memory.
#pragma once

#include <cstddef>

namespace velmar::gui {

// The allocation after the next `allowed` ones throws std::bad_alloc, once.
void FailAllocationAfter(std::size_t allowed);
// Disarms a failure that has not happened yet.
void StopFailingAllocations();

} // namespace velmar::gui
