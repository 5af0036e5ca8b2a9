// Whole device pixels from exact coordinates: add 0.5 and truncate toward zero. Values far beyond
// any screen saturate at ±2^30 (nan gives 0): converting them stays defined, and adding a few
// pixels to the result cannot overflow.
#pragma once

namespace velmar {

inline int SaturatedInt(double value) {
    constexpr int kFar = 1 << 30;
    if (value >= kFar)
        return kFar;
    if (value <= -kFar)
        return -kFar;
    return value == value ? static_cast<int>(value) : 0;
}

inline int ToPixel(double value) {
    return SaturatedInt(value + 0.5);
}

} // namespace velmar
