// A point of the page, in points (1/72 inch), y axis up.
#pragma once

namespace velmar {

struct Point {
    double x = 0.0;
    double y = 0.0;

    constexpr bool operator==(const Point&) const = default;
};

} // namespace velmar
