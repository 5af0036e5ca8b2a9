// 4 × 4 matrix of isometric space, stored row by row and acting on column vectors (X, Y, Z, 1);
// Y is the vertical axis. Every operation multiplies on the right, so the matrix built last acts first.
#pragma once

namespace velmar {

struct Point3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct Matrix3D {
    double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    void Identity();
    // this = this × b
    void Multiply(const Matrix3D& b);
    // Rotations by degrees (radians = degrees / 180 × 3.1415926535):
    // about X: Y' = c·Y − s·Z, Z' = s·Y + c·Z; about Y: X' = c·X + s·Z, Z' = −s·X + c·Z;
    // about Z: X' = c·X − s·Y, Y' = s·X + c·Y.
    void RotateX(double degrees);
    void RotateY(double degrees);
    void RotateZ(double degrees);
    // Rotation about axis 0 (X), 1 (Y) or 2 (Z); any other axis adds nothing.
    void RotateAbout(int axis, double degrees);
    void Scale(double sx, double sy, double sz);
    Point3D Apply(const Point3D& p) const;
};

} // namespace velmar
