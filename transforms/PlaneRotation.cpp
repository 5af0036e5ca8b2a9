// The plane rotation of a point list in isometric space.
#include "transforms/PlaneRotation.h"

#include <cmath>

#include "core/RoundTo.h"
#include "transforms/IsoProject3D.h"

namespace velmar {

namespace {

// Smaller angles are treated as no turn at all.
constexpr double kSmallestTurn = 0.01;

// Lifts a page offset into the chosen plane. Where a side runs along Z its direction is reversed:
// in PlaneZY with a width of 100, dx = 0 gives Z = 100 and dx = 100 gives Z = 0. An unlisted plane
// value is treated as PlaneXY.
Point3D PlacePoint(std::uint8_t plane, double dx, double dy, double width, double height) {
    switch (plane) {
    case PlaneZY:
        return {0.0, dy, width - dx};
    case PlaneZX:
        return {height - dy, 0.0, width - dx};
    case PlaneXZ:
        return {dx, 0.0, height - dy};
    default:
        return {dx, dy, 0.0};
    }
}

Matrix3D PlaneRotationMatrix(const PlaneRotationParams& params) {
    // Factors are multiplied on the right, so they are written in reverse: the view comes first
    // here but acts last, and axis1 comes last but acts first.
    Matrix3D m = IsoViewMatrix(params.foreshorten != 0);
    if (std::fabs(params.angle2) >= kSmallestTurn)
        m.RotateAbout(params.axis2, params.angle2);
    if (std::fabs(params.angle1) >= kSmallestTurn)
        m.RotateAbout(params.axis1, params.angle1);
    return m;
}

} // namespace

void RotatePlanePoints(PlaneRotationParams& params) {
    if (!params.points || params.count == 0)
        return;
    const double width = params.bounds.right - params.bounds.left;
    const double height = params.bounds.top - params.bounds.bottom;
    const Matrix3D m = PlaneRotationMatrix(params);
    for (std::uint32_t i = 0; i < params.count; ++i) {
        Point& p = params.points[i];
        const Point3D seen =
            m.Apply(PlacePoint(params.plane, p.x - params.cx, p.y - params.cy, width, height));
        // The view's depth is dropped. The origin is added before rounding so that the final
        // coordinate is whole: 3.2 with an origin of 10.5 gives 13.7, then 14.
        p.x = RoundTo(seen.x + params.cx, 0);
        p.y = RoundTo(seen.y + params.cy, 0);
    }
}

double ReducePlaneAngle(double degrees) {
    // fmod keeps the sign of the angle: −370 becomes −10, and 720 becomes 0.
    return std::fmod(degrees, 360.0);
}

} // namespace velmar
