// The handle table of the select tool: corners keep the proportions and follow the nearer side.
#include "app/tools/HandleDrag.h"

#include "editing/SelectionBox.h"

#include <cmath>

namespace velmar {

// Turns a pointer position into a changed selection box and the matching transform. DragHandle
// holds the side or corner opposite the handle fixed, gets the factor from ScaleRatio and uses it
// both for the box and, through ScalingAbout, for the matrix. A ratio of 1 means the original
// size, and one below 0 mirrors: fixed side 10, dragged side 30 and pointer 50 give 2. No state is
// kept between calls, so each result counts from the box passed in.
double ScaleRatio(double a, double b, double c) {
    double divisor = b - a;
    if (std::fabs(divisor) < 1e-9)
        divisor = divisor < 0 ? -1e-9 : 1e-9;
    return (c - a) / divisor;
}

// With fx = 10 and sx = 2 the shift is -10, so 10 stays at 10 and 30 goes to 50.
Matrix ScalingAbout(double fx, double fy, double sx, double sy) {
    return Matrix{sx, 0, 0, sy, fx - fx * sx, fy - fy * sy};
}

namespace {

// Compares sizes but returns the factor with its sign: 2 and -0.5 give -0.5.
double CornerFactor(double sx, double sy) {
    return std::fabs(sy) < std::fabs(sx) ? sy : sx;
}

} // namespace

HandleDragResult DragHandle(u32 handle, const Rect& box, Point mouse, Point anchor, Point pressPoint) {
    const double L = box.left, T = box.top, R = box.right, B = box.bottom;
    const double x = mouse.x, y = mouse.y;
    // An unknown handle returns this start value, the box unchanged.
    HandleDragResult result{box, Matrix::Identity()};
    Rect& w = result.workingBox;
    switch (handle) {
    // Box 0, 0 to 100, 50 with the pointer at 200, 75 gives 2 and 1.5, so both sides grow by 1.5,
    // to 150, 75.
    case HandleBottomRight: {
        const double s = CornerFactor(ScaleRatio(L, R, x), ScaleRatio(T, B, y));
        w.right = (R - L) * s + L;
        w.bottom = (B - T) * s + T;
        result.transform = ScalingAbout(L, T, s, s);
        break;
    }
    case HandleTopLeft: {
        const double s = CornerFactor(ScaleRatio(R, L, x), ScaleRatio(B, T, y));
        w.left = (L - R) * s + R;
        w.top = (T - B) * s + B;
        result.transform = ScalingAbout(R, B, s, s);
        break;
    }
    case HandleTopRight: {
        const double s = CornerFactor(ScaleRatio(L, R, x), ScaleRatio(B, T, y));
        w.right = (R - L) * s + L;
        w.top = (T - B) * s + B;
        result.transform = ScalingAbout(L, B, s, s);
        break;
    }
    case HandleBottomLeft: {
        const double s = CornerFactor(ScaleRatio(R, L, x), ScaleRatio(T, B, y));
        w.left = (L - R) * s + R;
        w.bottom = (B - T) * s + T;
        result.transform = ScalingAbout(R, T, s, s);
        break;
    }
    // With a factor of 1 across, the fixed x has no effect, so 0 will do.
    case HandleTop: {
        const double sy = ScaleRatio(B, T, y);
        w.top = (T - B) * sy + B;
        result.transform = ScalingAbout(0, B, 1, sy);
        break;
    }
    case HandleBottom: {
        const double sy = ScaleRatio(T, B, y);
        w.bottom = (B - T) * sy + T;
        result.transform = ScalingAbout(0, T, 1, sy);
        break;
    }
    case HandleRight: {
        const double sx = ScaleRatio(L, R, x);
        w.right = (R - L) * sx + L;
        result.transform = ScalingAbout(L, 0, sx, 1);
        break;
    }
    case HandleLeft: {
        const double sx = ScaleRatio(R, L, x);
        w.left = (L - R) * sx + R;
        result.transform = ScalingAbout(R, 0, sx, 1);
        break;
    }
    case HandleCentre: {
        const double dx = x - anchor.x, dy = y - anchor.y;
        w = {L + dx, T + dy, R + dx, B + dy};
        result.transform = Matrix{1, 0, 0, 1, x - pressPoint.x, y - pressPoint.y};
        break;
    }
    default:
        break;
    }
    return result;
}

} // namespace velmar
