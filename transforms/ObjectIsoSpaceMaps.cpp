// Isometric-space maps dispatched on the kind of the object.
#include "transforms/ObjectIsoSpaceMaps.h"

#include "model/Group.h"
#include "model/PathObject.h"

namespace velmar {

void WrapAroundCylinder(GraphicObject& object, CylinderWrapParams& params) {
    switch (object.GetKind()) {
    case KindPath:
        WrapPathAroundCylinder(static_cast<PathObject&>(object), params);
        break;
    case KindGroup:
    case KindLayer:
    case KindDocument:
        WrapGroupAroundCylinder(static_cast<Group&>(object), params);
        break;
    default:
        break;
    }
}

void RotateInPlane(GraphicObject& object, PlaneRotationParams& params) {
    switch (object.GetKind()) {
    case KindPath:
        RotatePathInPlane(static_cast<PathObject&>(object), params);
        break;
    case KindGroup:
    case KindLayer:
    case KindDocument:
        RotateGroupInPlane(static_cast<Group&>(object), params);
        break;
    default:
        break;
    }
}

} // namespace velmar
