// Groups, layers and the document pass the cylinder wrap and the plane rotation record on to
// every child, first to last.
#include "model/Group.h"
#include "transforms/CylinderWrap.h"
#include "transforms/PlaneRotation.h"

namespace velmar {

void Group::WrapAroundCylinder(CylinderWrapParams& params) {
    for (GraphicObject* child : Children())
        if (child)
            child->WrapAroundCylinder(params);
}

void Group::RotateInPlane(PlaneRotationParams& params) {
    for (GraphicObject* child : Children())
        if (child)
            child->RotateInPlane(params);
}

} // namespace velmar
