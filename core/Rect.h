// An axis-aligned box of the page. y points up, so top is the largest y and bottom the smallest.
#pragma once

#include "core/Point.h"

namespace velmar {

struct Rect {
    double left = 0.0;   // smallest x
    double top = 0.0;    // largest y
    double right = 0.0;  // largest x
    double bottom = 0.0; // smallest y

    constexpr bool operator==(const Rect&) const = default;

    constexpr double Width() const { return right - left; }
    constexpr double Height() const { return top - bottom; }
    constexpr Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    // Grows the box so it also covers `other` (left = min, top = max, right = max, bottom = min).
    constexpr void Include(const Rect& other) {
        if (other.left < left)
            left = other.left;
        if (other.top > top)
            top = other.top;
        if (other.right > right)
            right = other.right;
        if (other.bottom < bottom)
            bottom = other.bottom;
    }
    constexpr void Include(double x, double y) {
        if (x < left)
            left = x;
        if (y > top)
            top = y;
        if (x > right)
            right = x;
        if (y < bottom)
            bottom = y;
    }
};

// Start values of a bounds computation: inverted, so that the first real box replaces them.
// Document and selection bounds start from kEmptyBounds, a single object measured for a map of
// isometric space from kEmptyObjectBounds. The two differ in their last digit, and both values
// reach results (an empty drawing reports the first, an object without extent is mapped about
// the second), so they stay apart.
constexpr double kEmptyBoundsValue = 987654321.9;
constexpr Rect kEmptyBounds{kEmptyBoundsValue, -kEmptyBoundsValue, -kEmptyBoundsValue, kEmptyBoundsValue};
constexpr double kEmptyObjectBoundsValue = 987654321.1;
constexpr Rect kEmptyObjectBounds{kEmptyObjectBoundsValue, -kEmptyObjectBoundsValue, -kEmptyObjectBoundsValue,
                                  kEmptyObjectBoundsValue};

// Coordinates beyond this are absurd for a drawing, though a file may hold them (up to 1e308).
// The extents that the screen and the exports compute from bounds (zoom to the page, scroll
// ranges, page and picture sizes) are clamped to it, so that widths and scales stay finite and
// the other objects keep their place; stored values are never changed. It lies beyond the
// empty-bounds sentinels, which pass unchanged.
constexpr double kFarthestCoordinate = 1e9;

constexpr double ClampedCoordinate(double v) {
    return v < -kFarthestCoordinate  ? -kFarthestCoordinate
           : v > kFarthestCoordinate ? kFarthestCoordinate
                                     : v;
}

constexpr Rect ClampedExtent(const Rect& r) {
    return {ClampedCoordinate(r.left), ClampedCoordinate(r.top), ClampedCoordinate(r.right),
            ClampedCoordinate(r.bottom)};
}

} // namespace velmar
