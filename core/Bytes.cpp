/*
 * Holds raw bytes in one malloc block with a single owner, its length at or below its capacity.
 * Copying starts from an empty target and goes through Append, which has Reserve make room before
 * it writes. Moving hands the block over and leaves the source empty but usable.
 */
#include "core/Bytes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace velmar {

namespace {
// Appends beyond this size grow the storage by half, so collecting a large file stays linear.
constexpr u32 kGeometricFrom = 64 * 1024;
} // namespace

cBytes::cBytes(const cBytes& other) {
    if (other.length_)
        Append(other.data_, other.length_);
}

cBytes::cBytes(cBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0)),
      length_(std::exchange(other.length_, 0)) {}

cBytes& cBytes::operator=(const cBytes& other) {
    if (this != &other) {
        length_ = 0;
        if (other.length_)
            Append(other.data_, other.length_);
    }
    return *this;
}

cBytes& cBytes::operator=(cBytes&& other) noexcept {
    if (this != &other) {
        // The old block goes first, since the next line overwrites the only pointer to it.
        Free();
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

u32 cBytes::SetLength(u32 n) {
    length_ = n > capacity_ ? capacity_ : n;
    return length_;
}

bool cBytes::Reserve(u32 n) {
    if (capacity_ >= n)
        return true;
    u8* fresh = static_cast<u8*>(std::malloc(n));
    if (!fresh)
        return false;
    if (data_ && length_)
        std::memcpy(fresh, data_, length_);
    if (!data_)
        length_ = 0;
    // Freed only after the copy, so a failed malloc leaves content and capacity as they were.
    std::free(data_);
    data_ = fresh;
    capacity_ = n;
    return true;
}

bool cBytes::Append(const void* bytes, u32 n) {
    if (!bytes || n == 0)
        return false;
    const u64 needed = static_cast<u64>(length_) + n;
    if (needed > 0xFFFFFFFFu)
        return false;
    // Small buffers get exactly what they need. From 64 KiB on, a full buffer of 100000 bytes that
    // takes one more asks for 150000; the cap below keeps the request within 32 bits.
    u64 wanted = needed;
    if (needed > capacity_ && needed >= kGeometricFrom)
        wanted = std::max<u64>(needed, static_cast<u64>(capacity_) * 3 / 2);
    if (!Reserve(static_cast<u32>(std::min<u64>(wanted, 0xFFFFFFFFu))))
        return false;
    std::memcpy(data_ + length_, bytes, n);
    length_ += n;
    return true;
}

void cBytes::Free() {
    std::free(data_);
    data_ = nullptr;
    capacity_ = length_ = 0;
}

} // namespace velmar
