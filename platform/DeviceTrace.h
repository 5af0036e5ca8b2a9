// The device points of one path and their instruction bytes, as the trace calls take them: short
// paths keep both on the stack, long ones on the heap.
#pragma once

#include "core/Types.h"
#include "platform/DeviceContext.h"

#include <vector>

namespace velmar::platform {

class DeviceTrace {
public:
    explicit DeviceTrace(u32 count) {
        if (count > kOnStack) {
            heapPoints_.resize(count);
            heapTypes_.resize(count);
        }
    }
    DeviceTrace(const DeviceTrace&) = delete;
    DeviceTrace& operator=(const DeviceTrace&) = delete;

    DevicePoint* Points() { return heapPoints_.empty() ? stackPoints_ : heapPoints_.data(); }
    u8* Types() { return heapTypes_.empty() ? stackTypes_ : heapTypes_.data(); }

private:
    // Most paths are short.
    static constexpr u32 kOnStack = 64;
    DevicePoint stackPoints_[kOnStack];
    u8 stackTypes_[kOnStack];
    std::vector<DevicePoint> heapPoints_;
    std::vector<u8> heapTypes_;
};

} // namespace velmar::platform
