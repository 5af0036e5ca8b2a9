// Groups, layers and the document pass the cylinder wrap and the plane rotation record on to
// every child, first to last.
#include "model/Group.h"
#include "transforms/CylinderWrap.h"
#include "transforms/ObjectIsoSpaceMaps.h"
#include "transforms/PlaneRotation.h"

namespace velmar {

void WrapGroupAroundCylinder(Group& group, CylinderWrapParams& params) {
    for (GraphicObject* child : group.Children())
        if (child)
            WrapAroundCylinder(*child, params);
}

void RotateGroupInPlane(Group& group, PlaneRotationParams& params) {
    for (GraphicObject* child : group.Children())
        if (child)
            RotateInPlane(*child, params);
}

} // namespace velmar
