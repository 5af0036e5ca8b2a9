/*
 * Combines and inverts affine maps and measures lengths under them. The changing methods work in
 * place, so the order of calls decides which step a point meets first.
 */
#include "core/Matrix.h"

#include "core/Angles.h"

#include <cmath>

namespace velmar {

void Matrix::Multiply(const Matrix& b) {
    const Matrix a = *this;
    m11 = a.m11 * b.m11 + a.m12 * b.m21;
    m12 = a.m11 * b.m12 + a.m12 * b.m22;
    m21 = a.m21 * b.m11 + a.m22 * b.m21;
    m22 = a.m21 * b.m12 + a.m22 * b.m22;
    dx = a.dx * b.m11 + a.dy * b.m21 + b.dx;
    dy = a.dx * b.m12 + a.dy * b.m22 + b.dy;
}

void Matrix::PreTranslate(double tx, double ty) {
    // The shift passes through the linear part: under a scale of 2, tx = 10 adds 20 to dx.
    dx += tx * m11 + ty * m21;
    dy += tx * m12 + ty * m22;
}

void Matrix::PreScale(double sx, double sy) {
    m11 *= sx;
    m12 *= sx;
    m21 *= sy;
    m22 *= sy;
}

void Matrix::Rotate(double degrees) {
    // The drawing format's rotations were always computed with pi cut to ten decimals.
    const double radians = RotationRadians(degrees);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    auto turn = [c, s](double& x, double& y) {
        const double nx = c * x + s * y;
        y = c * y - s * x;
        x = nx;
    };
    turn(m11, m12);
    turn(m21, m22);
    turn(dx, dy);
}

bool Matrix::Invert(const Matrix& a) {
    const double det = a.m11 * a.m22 - a.m12 * a.m21;
    if (det == 0.0) {
        *this = Identity();
        return false;
    }
    // a is read while the fields are written, so it has to be another matrix. For scales of 2 and
    // dx = 10, det is 4 and the new dx is -20 / 4 = -5.
    m11 = a.m22 / det;
    m12 = -a.m12 / det;
    m21 = -a.m21 / det;
    m22 = a.m11 / det;
    dx = (a.m21 * a.dy - a.m22 * a.dx) / det;
    dy = (a.m12 * a.dx - a.m11 * a.dy) / det;
    return true;
}

double Matrix::MappedLength(double d) const {
    double x0 = 0, y0 = 0, x1 = d, y1 = 0;
    // Subtracting two mapped points cancels the offset, so only m11 and m12 count.
    Apply(x0, y0);
    Apply(x1, y1);
    return std::hypot(x1 - x0, y1 - y0);
}

} // namespace velmar
