// The path's part of the cylinder wrap and the plane rotation: its own points, control points
// included, run through the point maps in place.
#include "model/PathObject.h"
#include "transforms/CylinderWrap.h"
#include "transforms/ObjectIsoSpaceMaps.h"
#include "transforms/PlaneRotation.h"

namespace velmar {

void WrapPathAroundCylinder(PathObject& path, CylinderWrapParams& params) {
    params.points = path.Points().Data();
    params.count = path.CountNodes();
    WrapPoints(params);
}

void RotatePathInPlane(PathObject& path, PlaneRotationParams& params) {
    params.points = path.Points().Data();
    params.count = path.CountNodes();
    RotatePlanePoints(params);
}

} // namespace velmar
