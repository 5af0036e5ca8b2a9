// The isometric view of a point of 3D space, shared by the cylinder wrap and the plane rotation.
#pragma once

#include "core/Point.h"
#include "transforms/Matrix3D.h"

namespace velmar {

// Tilt of the view about X and the scale that keeps lengths true without foreshortening.
inline constexpr double kIsoTiltDegrees = 35.264389683156;
inline constexpr double kIsoTurnDegrees = -45.0;
inline constexpr double kIsoTrueLengthScale = 1.2247389813954697;

// Rotation about X by the tilt, about Y by −45°, and (without foreshortening) the true-length scale.
// X then runs 30° below the horizontal to the right, Y up, Z 30° below the horizontal to the left.
Matrix3D IsoViewMatrix(bool foreshorten);

// The drawing coordinates of (X, Y, Z): the first two components of IsoViewMatrix × point.
Point IsoProject3D(double x, double y, double z, bool foreshorten);

} // namespace velmar
