// cBytes: a growable buffer of raw bytes (the exchange format collects its output in one).
#pragma once

#include "core/Types.h"

namespace velmar {

class cBytes {
public:
    cBytes() = default;
    cBytes(const cBytes& other);
    cBytes(cBytes&& other) noexcept;
    cBytes& operator=(const cBytes& other);
    cBytes& operator=(cBytes&& other) noexcept;
    ~cBytes() { Free(); }

    static const char* ClassName() { return "cBytes"; }

    u32 Length() const { return length_; }
    u32 Capacity() const { return capacity_; }
    const u8* Data() const { return data_; }
    u8* Data() { return data_; }
    // Sets the length to n, or to the capacity when n is larger; returns the new length.
    u32 SetLength(u32 n);
    // Makes the capacity reach n, keeping the content.
    bool Reserve(u32 n);
    // Fails (false) for a null pointer or n = 0.
    bool Append(const void* bytes, u32 n);
    void Free();

private:
    u8* data_ = nullptr;
    u32 capacity_ = 0;
    u32 length_ = 0;
};

} // namespace velmar
