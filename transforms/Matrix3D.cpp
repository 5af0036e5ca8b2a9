// Matrix3D: composition and application of the rotations and scalings of isometric space.
#include "transforms/Matrix3D.h"

#include "core/Angles.h"

#include <cmath>

namespace velmar {

// Builds up a transformation of 3D points from single factors. Each rotation or scaling starts
// from an identity matrix, fills in its own entries and hands it to Multiply, which folds it into
// m; Apply then runs a point through the result. Calls must therefore come in the reverse of the
// order in which they should act.
void Matrix3D::Identity() {
    *this = Matrix3D();
}

void Matrix3D::Multiply(const Matrix3D& b) {
    // The product is collected in r because m is still read for later entries; this also lets a
    // matrix be multiplied by itself.
    double r[4][4];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += m[i][k] * b.m[k][j];
            r[i][j] = sum;
        }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m[i][j] = r[i][j];
}

void Matrix3D::RotateX(double degrees) {
    const double c = std::cos(RotationRadians(degrees));
    const double s = std::sin(RotationRadians(degrees));
    Matrix3D r;
    r.m[1][1] = c;
    r.m[1][2] = -s;
    r.m[2][1] = s;
    r.m[2][2] = c;
    Multiply(r);
}

void Matrix3D::RotateY(double degrees) {
    const double c = std::cos(RotationRadians(degrees));
    const double s = std::sin(RotationRadians(degrees));
    Matrix3D r;
    r.m[0][0] = c;
    // The sine signs are swapped against RotateX and RotateZ to keep the turns cyclic: 90° takes Z
    // to X here, Y to Z about X and X to Y about Z.
    r.m[0][2] = s;
    r.m[2][0] = -s;
    r.m[2][2] = c;
    Multiply(r);
}

void Matrix3D::RotateZ(double degrees) {
    const double c = std::cos(RotationRadians(degrees));
    const double s = std::sin(RotationRadians(degrees));
    Matrix3D r;
    r.m[0][0] = c;
    r.m[0][1] = -s;
    r.m[1][0] = s;
    r.m[1][1] = c;
    Multiply(r);
}

void Matrix3D::RotateAbout(int axis, double degrees) {
    switch (axis) {
    case 0:
        RotateX(degrees);
        break;
    case 1:
        RotateY(degrees);
        break;
    case 2:
        RotateZ(degrees);
        break;
    default:
        break;
    }
}

void Matrix3D::Scale(double sx, double sy, double sz) {
    Matrix3D r;
    r.m[0][0] = sx;
    r.m[1][1] = sy;
    r.m[2][2] = sz;
    Multiply(r);
}

Point3D Matrix3D::Apply(const Point3D& p) const {
    // There is no division by a fourth coordinate, because rotations and scalings keep the bottom
    // row at 0, 0, 0, 1.
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

} // namespace velmar
