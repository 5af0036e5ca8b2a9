// Whole device pixels from exact coordinates: add 0.5 and truncate toward zero.
#pragma once

namespace velmar {

inline int ToPixel(double value) {
    return static_cast<int>(value + 0.5);
}

} // namespace velmar
