// Turning a flat figure that lies in one plane of isometric space about one or two coordinate
// axes: the parameter record that travels through RotateInPlane and the point map of a path.
#pragma once

#include <cstdint>

#include "core/Point.h"
#include "core/Rect.h"

namespace velmar {

// How the offsets (dx, dy) from the origin become a 3D point (W, H: width and height of bounds).
enum BasePlane : std::uint8_t {
    PlaneXY = 0, // (dx, dy, 0)
    PlaneZY = 1, // (0, dy, W − dx)
    PlaneZX = 2, // (H − dy, 0, W − dx)
    PlaneXZ = 3, // (dx, 0, H − dy)
};

enum RotationAxis : std::uint8_t { AxisX = 0, AxisY = 1, AxisZ = 2 };

struct PlaneRotationParams {
    Point* points = nullptr; // filled in by each path before the map runs
    std::uint32_t count = 0;
    Rect bounds{};   // gives W and H
    double cx = 0.0; // origin of the offsets
    double cy = 0.0;
    std::uint8_t plane = PlaneXY;
    std::uint8_t axis1 = AxisX;
    double angle1 = 0.0; // degrees, −360 < angle1 < 360
    std::uint8_t axis2 = AxisY;
    double angle2 = 0.0;
    std::uint32_t foreshorten = 0;
};

// Maps params.points in place: first the turn about axis1, then about axis2, then the isometric
// view; the results are rounded to whole points. Angles below 0.01° in magnitude add no turn.
void RotatePlanePoints(PlaneRotationParams& params);

// An entered angle reduced into −360 < angle < 360, keeping its sign.
double ReducePlaneAngle(double degrees);

} // namespace velmar
