// The isometric view of 3D points and the matrix operations it is built from.
#include <gtest/gtest.h>

#include "transforms/IsoProject3D.h"
#include "transforms/Matrix3D.h"

namespace velmar {
namespace {

TEST(IsoProject3D, MatchesTheWrittenOutCoefficients) {
    struct Case {
        double x, y, z;
    };
    // The unit vectors test each axis coefficient alone; (3, -2, 5) tests their sum and signs,
    // giving about (-1.732042, -5.999971) at true length.
    for (const Case c : {Case{1, 0, 0}, Case{0, 1, 0}, Case{0, 0, 1}, Case{3, -2, 5}}) {
        // These coefficients are the shortened ones times about 1.22474, so they miss cos 30°, 1
        // and 0.5 by a few millionths. The tolerance of 1e-9 would reject the ideal values.
        const Point trueLength = IsoProject3D(c.x, c.y, c.z, false);
        EXPECT_NEAR(trueLength.x, 0.8660212389 * (c.x - c.z), 1e-9);
        EXPECT_NEAR(trueLength.y, 0.9999951908 * c.y - 0.4999975954 * (c.x + c.z), 1e-9);
        const Point shortened = IsoProject3D(c.x, c.y, c.z, true);
        EXPECT_NEAR(shortened.x, 0.7071067812 * (c.x - c.z), 1e-9);
        EXPECT_NEAR(shortened.y, 0.8164965809 * c.y - 0.4082482904 * (c.x + c.z), 1e-9);
    }
}

TEST(Matrix3D, RotationsTurnTheAxesAsDocumented) {
    // Operations accumulate in a matrix, so each axis gets a fresh one.
    Matrix3D aboutX;
    aboutX.RotateX(90);
    const Point3D yTurned = aboutX.Apply({0, 1, 0}); // Y' = c·Y, Z' = s·Y
    EXPECT_NEAR(yTurned.y, 0, 1e-9);
    EXPECT_NEAR(yTurned.z, 1, 1e-9);

    Matrix3D aboutY;
    aboutY.RotateY(90);
    const Point3D zTurned = aboutY.Apply({0, 0, 1}); // X' = s·Z
    EXPECT_NEAR(zTurned.x, 1, 1e-9);

    Matrix3D aboutZ;
    aboutZ.RotateZ(90);
    const Point3D xTurned = aboutZ.Apply({1, 0, 0}); // Y' = s·X
    EXPECT_NEAR(xTurned.y, 1, 1e-9);
}

TEST(Matrix3D, TheOperationBuiltLastActsFirst) {
    Matrix3D m;
    // In the opposite order the scale would act on a point already turned onto Y, where its factor
    // is 1, and y would be 1 instead of 2.
    m.RotateZ(90);    // acts second: (2, 0, 0) → (0, 2, 0)
    m.Scale(2, 1, 1); // acts first: (1, 0, 0) → (2, 0, 0)
    const Point3D p = m.Apply({1, 0, 0});
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, 2, 1e-9);
    EXPECT_NEAR(p.z, 0, 1e-9);
}

} // namespace
} // namespace velmar
