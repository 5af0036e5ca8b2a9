// The face plane one draws in: flat, or the left, right or top face of the isometric view (the
// faces of the projections ToLeft, ToRight and ToTop1). Vectors of the plane are flat vectors;
// the plane's linear map takes them onto the screen (document space, y up).
#pragma once

#include "core/Matrix.h"
#include "core/Point.h"

#include <optional>
#include <string_view>

namespace velmar {

enum class FacePlane { Flat, Left, Right, Top };

// The next plane of the cycle flach → links → rechts → oben → flach.
FacePlane NextFacePlane(FacePlane plane);
// "flach", "links", "rechts", "oben".
const char* FacePlaneName(FacePlane plane);
// The projection mode of the plane (ToLeft, ToRight, ToTop1); 0 for flat.
int FacePlaneMode(FacePlane plane);
// The plane of a stored number 0..3, or of a script word "left", "right", "top".
std::optional<FacePlane> FacePlaneFromNumber(int number);
std::optional<FacePlane> FacePlaneFromWord(std::string_view word);

// The linear part of the plane's projection (identity for flat) and its inverse.
Matrix PlaneToScreen(FacePlane plane);
Matrix ScreenToPlane(FacePlane plane);

// A screen vector's length in the plane, true to shape.
double TrueLength(FacePlane plane, Point screenVector);
// The screen direction of the plane's x axis (the y axis with y true), a unit vector.
Point PlaneAxis(FacePlane plane, bool y);

// point turned about anchor onto the nearest of the plane's two axis directions, either way,
// its distance from anchor kept.
Point ConstrainToPlaneAxes(FacePlane plane, Point anchor, Point point);

} // namespace velmar
