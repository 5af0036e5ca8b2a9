// The cylinder map of a point list and the normalisations of its angle.
#include "transforms/CylinderWrap.h"

#include <cmath>

#include "core/Angles.h"
#include "core/RoundTo.h"
#include "transforms/IsoProject3D.h"

namespace velmar {

namespace {} // namespace

void WrapPoints(CylinderWrapParams& params) {
    if (!params.points || params.count == 0)
        return;
    const double width = params.bounds.right - params.bounds.left;
    // Written as a negation so that a width that is not a number is refused too.
    if (!(width > 0.0))
        return;
    // The circumference 2πr equals the width of the box.
    const double radius = (width / 2.0) / kPi;
    const Matrix3D view = IsoViewMatrix(params.foreshorten);
    for (std::uint32_t i = 0; i < params.count; ++i) {
        Point& p = params.points[i];
        const double dx = p.x - params.cx;
        const double dy = p.y - params.cy;
        // A point a quarter of the width right of the centre lies 90° further round; the full
        // width is one whole turn.
        const double phi = (dx / width) * kPi * 2.0 + params.angle;
        const Point3D onCylinder{radius * std::cos(phi), dy, -radius * std::sin(phi)};
        const Point3D seen = view.Apply(onCylinder);
        // The view works relative to the centre, which is added back before rounding.
        p.x = RoundTo(seen.x + params.cx, 0);
        p.y = RoundTo(seen.y + params.cy, 0);
    }
}

double FoldCylinderAngle(double radians) {
    if (!std::isfinite(radians))
        return 0.0;
    radians = std::fmod(radians, kPi); // whole half turns first, so a huge angle cannot loop long
    // The remainder is smaller than π in size, so at most one step follows: 120° becomes -60°, and
    // exactly ±90° stays.
    while (radians < -kPi / 2.0)
        radians += kPi;
    while (radians > kPi / 2.0)
        radians -= kPi;
    return radians;
}

double ClampCylinderDegrees(double degrees) {
    if (degrees < -360.0)
        return -360.0;
    if (degrees > 360.0)
        return 360.0;
    return degrees;
}

} // namespace velmar
