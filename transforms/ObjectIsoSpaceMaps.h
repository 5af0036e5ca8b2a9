// The cylinder wrap and the plane rotation of an object, by its kind: a path maps its points,
// a container passes the record on to every child.
#pragma once

namespace velmar {

class GraphicObject;
class Group;
class PathObject;
struct CylinderWrapParams;
struct PlaneRotationParams;

// Maps the geometry of object around the cylinder; other kinds stay as they are.
void WrapAroundCylinder(GraphicObject& object, CylinderWrapParams& params);
void WrapPathAroundCylinder(PathObject& path, CylinderWrapParams& params);
void WrapGroupAroundCylinder(Group& group, CylinderWrapParams& params);
// Maps the geometry of object into the plane turned in isometric space; other kinds stay.
void RotateInPlane(GraphicObject& object, PlaneRotationParams& params);
void RotatePathInPlane(PathObject& path, PlaneRotationParams& params);
void RotateGroupInPlane(Group& group, PlaneRotationParams& params);

} // namespace velmar
