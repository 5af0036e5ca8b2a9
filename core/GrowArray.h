// The growable arrays of the model: count, capacity and element storage. Capacity grows in steps
// of 8 (the last allocated element is never used); beyond kGeometricFrom elements it grows by half,
// so a path of a million points is built in linear time. Reads beyond the count give a zero element.
#pragma once

#include "core/Types.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace velmar {

class GraphicObject;

template <typename T> class GrowArray {
    static_assert(std::is_trivially_copyable_v<T>, "GrowArray moves its elements bytewise");

public:
    static constexpr u32 kStep = 8;
    static constexpr u32 kGeometricFrom = 1024;

    GrowArray() = default;
    GrowArray(const GrowArray& other) { CopyFrom(other); }
    GrowArray(GrowArray&& other) noexcept
        : count_(other.count_), capacity_(other.capacity_), data_(other.data_) {
        other.count_ = other.capacity_ = 0;
        other.data_ = nullptr;
    }
    GrowArray& operator=(const GrowArray& other) {
        if (this != &other) {
            Free();
            CopyFrom(other);
        }
        return *this;
    }
    GrowArray& operator=(GrowArray&& other) noexcept {
        if (this != &other) {
            Free();
            count_ = other.count_;
            capacity_ = other.capacity_;
            data_ = other.data_;
            other.count_ = other.capacity_ = 0;
            other.data_ = nullptr;
        }
        return *this;
    }
    ~GrowArray() { Free(); }

    u32 Count() const { return count_; }
    u32 Capacity() const { return capacity_; }
    bool IsEmpty() const { return count_ == 0; }
    T* Data() { return data_; }
    const T* Data() const { return data_; }
    T* begin() { return data_; }
    T* end() { return data_ + count_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + count_; }

    // Checked read: a zero element at or beyond the count.
    T At(u32 i) const { return i < count_ ? data_[i] : T{}; }
    // Unchecked access for loops that already know the count.
    T& operator[](u32 i) { return data_[i]; }
    const T& operator[](u32 i) const { return data_[i]; }
    T Last() const { return count_ ? data_[count_ - 1] : T{}; }
    bool Set(u32 i, const T& value) {
        if (i >= count_)
            return false;
        data_[i] = value;
        return true;
    }

    // Appends. Running out of memory throws std::bad_alloc, which the command or file read that
    // started it catches: an element is never dropped without a word.
    bool Append(const T& value) {
        if (count_ + 1 >= capacity_)
            GrowOrThrow(NextCapacity());
        data_[count_++] = value;
        return true;
    }
    // Inserts before index i (i at or beyond the count appends).
    bool Insert(u32 i, const T& value) {
        if (i >= count_)
            return Append(value);
        if (count_ + 1 >= capacity_)
            GrowOrThrow(NextCapacity());
        std::memmove(data_ + i + 1, data_ + i, (count_ - i) * sizeof(T));
        data_[i] = value;
        ++count_;
        return true;
    }
    // Removes the element at i; an array that becomes empty releases storage above one step.
    void RemoveAt(u32 i) { RemoveRange(i, 1); }
    void RemoveRange(u32 i, u32 n) {
        if (i >= count_ || n == 0)
            return;
        n = std::min(n, count_ - i);
        std::memmove(data_ + i, data_ + i + n, (count_ - i - n) * sizeof(T));
        count_ -= n;
        if (count_ == 0 && capacity_ > kStep)
            Free();
    }
    // Drops the elements from index n on.
    void Truncate(u32 n) {
        if (n < count_)
            RemoveRange(n, count_ - n);
    }
    int IndexOf(const T& value) const {
        for (u32 i = 0; i < count_; ++i)
            if (data_[i] == value)
                return static_cast<int>(i);
        return -1;
    }
    // Makes room for n elements in one step (for readers that know the count).
    bool Reserve(u32 n) { return n < capacity_ || GrowTo(n + 1); }
    void Clear() { Free(); }

private:
    u32 NextCapacity() const {
        if (capacity_ < kGeometricFrom)
            return capacity_ + kStep;
        return capacity_ + ((capacity_ / 2 + kStep - 1) / kStep) * kStep;
    }
    bool GrowTo(u32 capacity) {
        // realloc keeps the elements; large blocks are remapped instead of copied and touched anew.
        T* fresh = static_cast<T*>(std::realloc(data_, static_cast<size_t>(capacity) * sizeof(T)));
        if (!fresh)
            return false;
        data_ = fresh;
        capacity_ = capacity;
        return true;
    }
    void GrowOrThrow(u32 capacity) {
        if (!GrowTo(capacity))
            throw std::bad_alloc();
    }
    void CopyFrom(const GrowArray& other) {
        if (other.count_ == 0)
            return;
        GrowOrThrow(other.capacity_);
        std::memcpy(data_, other.data_, other.count_ * sizeof(T));
        count_ = other.count_;
    }
    void Free() {
        std::free(data_);
        data_ = nullptr;
        count_ = capacity_ = 0;
    }

    u32 count_ = 0;
    u32 capacity_ = 0;
    T* data_ = nullptr;
};

} // namespace velmar
