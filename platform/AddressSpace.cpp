// A mapping that is never touched costs no memory, only address space, which is what a memory
// limit of the process counts.
#include "platform/AddressSpace.h"

#include <new>
#include <sys/mman.h>

namespace velmar::platform {

bool HasAddressSpaceFor(u64 bytes) {
    if (bytes == 0)
        return true;
    void* block = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return false;
    munmap(block, bytes);
    return true;
}

void EnsureAddressSpaceFor(u64 bytes) {
    if (!HasAddressSpaceFor(bytes))
        throw std::bad_alloc();
}

} // namespace velmar::platform
