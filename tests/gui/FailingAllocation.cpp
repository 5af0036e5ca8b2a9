// The program-wide operator new and delete of the widget tests, over malloc and free, with one
// armed failure.
#include "FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace velmar::gui {

namespace {
// Allocations still allowed before the failure; negative when none is armed.
std::atomic<long long> remaining{-1};
} // namespace

void FailAllocationAfter(std::size_t allowed) {
    remaining = static_cast<long long>(allowed);
}

void StopFailingAllocations() {
    remaining = -1;
}

} // namespace velmar::gui

namespace {

void* Allocate(std::size_t size) {
    auto& remaining = velmar::gui::remaining;
    if (remaining.load(std::memory_order_relaxed) >= 0 && remaining.fetch_sub(1) == 0)
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The non-throwing forms go through the same allocation, so that every delete meets its own new.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
