// The isometric view matrix of 3D space and the projection of one point through it.
#include "transforms/IsoProject3D.h"

namespace velmar {

Matrix3D IsoViewMatrix(bool foreshorten) {
    Matrix3D view;
    view.RotateX(kIsoTiltDegrees);
    view.RotateY(kIsoTurnDegrees);
    if (!foreshorten)
        view.Scale(kIsoTrueLengthScale, kIsoTrueLengthScale, kIsoTrueLengthScale);
    return view;
}

Point IsoProject3D(double x, double y, double z, bool foreshorten) {
    const Point3D p = IsoViewMatrix(foreshorten).Apply({x, y, z});
    return Point{p.x, p.y};
}

} // namespace velmar
