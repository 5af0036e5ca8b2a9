// Isometric-space maps dispatched on the kind of the object.
#include "transforms/ObjectIsoSpaceMaps.h"

#include "model/Group.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

// Sends each map to the routine for the object's kind; text objects and hotspots get empty
// handlers and stay unchanged. The caller's record is passed on by reference, and the path
// routines overwrite its points and count.
void WrapAroundCylinder(GraphicObject& object, CylinderWrapParams& params) {
    Visit(
        object, [&](PathObject& path) { WrapPathAroundCylinder(path, params); }, [](TextObject&) {},
        [](Hotspot&) {}, [&](Group& group) { WrapGroupAroundCylinder(group, params); });
}

void RotateInPlane(GraphicObject& object, PlaneRotationParams& params) {
    Visit(
        object, [&](PathObject& path) { RotatePathInPlane(path, params); }, [](TextObject&) {},
        [](Hotspot&) {}, [&](Group& group) { RotateGroupInPlane(group, params); });
}

} // namespace velmar
