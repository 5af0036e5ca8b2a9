// The path's part of the cylinder wrap and the plane rotation: its own points, control points
// included, run through the point maps in place.
#include "model/PathObject.h"
#include "transforms/CylinderWrap.h"
#include "transforms/PlaneRotation.h"

namespace velmar {

void PathObject::WrapAroundCylinder(CylinderWrapParams& params) {
    params.points = Points().Data();
    params.count = CountNodes();
    WrapPoints(params);
}

void PathObject::RotateInPlane(PlaneRotationParams& params) {
    params.points = Points().Data();
    params.count = CountNodes();
    RotatePlanePoints(params);
}

} // namespace velmar
