// An affine map of the page: x' = m11·x + m21·y + dx, y' = m12·x + m22·y + dy.
// Multiply(M) applies this first and M second; the Pre* operations apply their step first.
#pragma once

namespace velmar {

struct Matrix {
    double m11 = 1.0;
    double m12 = 0.0;
    double m21 = 0.0;
    double m22 = 1.0;
    double dx = 0.0;
    double dy = 0.0;

    constexpr bool operator==(const Matrix&) const = default;

    static constexpr Matrix Identity() { return {}; }

    // This becomes "this, then m".
    void Multiply(const Matrix& m);
    // This becomes "translate by (tx, ty), then this".
    void PreTranslate(double tx, double ty);
    // This becomes "scale by (sx, sy), then this".
    void PreScale(double sx, double sy);
    // This becomes "this, then a rotation by degrees", clockwise with y up.
    void Rotate(double degrees);
    // Sets this to the inverse of a; a singular a gives the identity and false.
    bool Invert(const Matrix& a);

    void Apply(double& x, double& y) const {
        const double nx = m11 * x + m21 * y + dx;
        y = m12 * x + m22 * y + dy;
        x = nx;
    }
    void ApplyVector(double& x, double& y) const {
        const double nx = m11 * x + m21 * y;
        y = m12 * x + m22 * y;
        x = nx;
    }
    // The length that a horizontal distance d takes after the map (pen widths, sizes).
    double MappedLength(double d) const;
};

} // namespace velmar
