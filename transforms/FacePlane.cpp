// The face planes: names, cycle, the projection's linear map and the axis constraint.
#include "transforms/FacePlane.h"

#include "transforms/IsoProjection.h"

#include <cmath>

namespace velmar {

FacePlane NextFacePlane(FacePlane plane) {
    switch (plane) {
    case FacePlane::Flat:
        return FacePlane::Left;
    case FacePlane::Left:
        return FacePlane::Right;
    case FacePlane::Right:
        return FacePlane::Top;
    case FacePlane::Top:
        return FacePlane::Flat;
    }
    // Reached only by a value outside the four enumerators; it falls back to flat.
    return FacePlane::Flat;
}

const char* FacePlaneName(FacePlane plane) {
    switch (plane) {
    case FacePlane::Flat:
        return "flach";
    case FacePlane::Left:
        return "links";
    case FacePlane::Right:
        return "rechts";
    case FacePlane::Top:
        return "oben";
    }
    return "flach";
}

int FacePlaneMode(FacePlane plane) {
    switch (plane) {
    case FacePlane::Flat:
        return 0;
    case FacePlane::Left:
        return ToLeft;
    case FacePlane::Right:
        return ToRight;
    case FacePlane::Top:
        return ToTop1;
    }
    return 0;
}

std::optional<FacePlane> FacePlaneFromNumber(int number) {
    if (number < 0 || number > 3)
        return std::nullopt;
    // The cast relies on the enumerator order: 0 flat, 1 left, 2 right, 3 top. Reordering the enum
    // would change the meaning of stored numbers.
    return static_cast<FacePlane>(number);
}

// Words must match exactly, in lower case. There is no word for flat, so "flat" gives no plane.
std::optional<FacePlane> FacePlaneFromWord(std::string_view word) {
    if (word == "left")
        return FacePlane::Left;
    if (word == "right")
        return FacePlane::Right;
    if (word == "top")
        return FacePlane::Top;
    return std::nullopt;
}

Matrix PlaneToScreen(FacePlane plane) {
    return MakeIsoMatrix(FacePlaneMode(plane), 0, 0);
}

Matrix ScreenToPlane(FacePlane plane) {
    Matrix inverse;
    inverse.Invert(PlaneToScreen(plane));
    return inverse;
}

double TrueLength(FacePlane plane, Point screenVector) {
    // Undoes the projection on the by-value copy and then measures it; for the flat plane (3, 4)
    // gives 5.
    ScreenToPlane(plane).ApplyVector(screenVector.x, screenVector.y);
    return std::hypot(screenVector.x, screenVector.y);
}

Point PlaneAxis(FacePlane plane, bool y) {
    Point axis = y ? Point{0, 1} : Point{1, 0};
    PlaneToScreen(plane).ApplyVector(axis.x, axis.y);
    return axis;
}

// Each axis is tried in both directions, and the one with the largest dot product wins. The axes
// must be unit vectors, or the dot products could not be compared and the distance r would not be
// kept. In the flat plane, with the anchor at the origin, (3, 4) gives r = 5 and the products 3,
// -3, 4 and -4, so the result is (0, 5).
Point ConstrainToPlaneAxes(FacePlane plane, Point anchor, Point point) {
    const double dx = point.x - anchor.x, dy = point.y - anchor.y;
    const double r = std::hypot(dx, dy);
    // The axis direction, either way, with the largest projection of the pointer onto it.
    Point best{};
    double bestDot = -INFINITY;
    for (bool y : {false, true}) {
        const Point axis = PlaneAxis(plane, y);
        for (double way : {1.0, -1.0}) {
            const double dot = way * (axis.x * dx + axis.y * dy);
            // The strict comparison keeps the first of equal candidates, so on a tie the x axis
            // wins over the y axis.
            if (dot > bestDot) {
                bestDot = dot;
                best = {way * axis.x, way * axis.y};
            }
        }
    }
    // A point on the anchor has r = 0 and stays there, whichever axis was chosen.
    return {anchor.x + r * best.x, anchor.y + r * best.y};
}

} // namespace velmar
