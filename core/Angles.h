// Angle constants and conversions between degrees and radians.
#pragma once

#include <numbers>

namespace velmar {

constexpr double kPi = std::numbers::pi;
constexpr double kDegreesPerRadian = 57.29577951308232;

constexpr double DegreesToRadians(double degrees) {
    return degrees / kDegreesPerRadian;
}
constexpr double RadiansToDegrees(double radians) {
    return radians * kDegreesPerRadian;
}
// The turn of the rotation matrices, with the shortened π 3.1415926535 that their results keep.
constexpr double RotationRadians(double degrees) {
    return degrees / 180.0 * 3.1415926535;
}

} // namespace velmar
