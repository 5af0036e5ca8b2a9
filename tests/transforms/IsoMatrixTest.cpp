// The isometric matrices and the shared matrix builders, on points.
#include "transforms/IsoProjection.h"

#include "core/Point.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

constexpr double kSix = 0.5e-6; // agreement to six decimals

// The point comes in by value and Apply changes its two coordinates in place, so the caller's
// point is untouched and calls can be nested.
Point Map(const Matrix& m, Point p) {
    m.Apply(p.x, p.y);
    return p;
}

// Takes the linear part alone, since dx and dy depend on the centre; callers that care about the
// translation test it themselves.
void ExpectLinear(const Matrix& m, double m11, double m12, double m21, double m22) {
    EXPECT_DOUBLE_EQ(m.m11, m11);
    EXPECT_DOUBLE_EQ(m.m12, m12);
    EXPECT_DOUBLE_EQ(m.m21, m21);
    EXPECT_DOUBLE_EQ(m.m22, m22);
}

TEST(IsoMatrix, LinearPartsOfAllEightModes) {
    // ik is 1 / k and sk is s / k, the entries that inverting the forward matrices yields: ToLeft
    // (k, -s, 0, 1) has determinant k, so its inverse is (1/k, s/k, 0, 1), the FromLeft row.
    const double k = kIsoCos, s = kIsoSin, ik = 1.1547005383792517, sk = 0.5773502691896258;
    struct Case {
        int mode;
        double m11, m12, m21, m22;
    } cases[] = {
        {ToLeft, k, -s, 0, 1},     {ToRight, k, s, 0, 1},     {ToTop1, k, s, -k, s},
        {ToTop2, k, -s, k, s},     {FromLeft, ik, sk, 0, 1},  {FromRight, ik, -sk, 0, 1},
        {FromTop1, sk, -sk, 1, 1}, {FromTop2, sk, sk, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Matrix m = IsoProjectionMatrix(c.mode, 0.0, 0.0);
        ExpectLinear(m, c.m11, c.m12, c.m21, c.m22);
        EXPECT_DOUBLE_EQ(m.dx, 0.0);
        EXPECT_DOUBLE_EQ(m.dy, 0.0);
    }
}

TEST(IsoMatrix, ForwardModesAreTheProductsOfShearScaleAndRotation) {
    // Applies a first and b second. The order matters: shear then scale gives ToLeft m12 = -s,
    // while scale then shear would give -s·k.
    auto then = [](Matrix a, const Matrix& b) {
        a.Multiply(b);
        return a;
    };
    const double s = kIsoSin, k = kIsoCos;
    // Listed in mode order from ToLeft, because the loop picks the entry at mode - 1. For ToTop1
    // the rotation by 30 degrees gives m21 = -2·s·k = -k and m22 = k² - s² = 0.5 = s.
    Matrix products[] = {
        then(ShearMatrix(0, -s), ScalingMatrix(k, 1)),
        then(ShearMatrix(0, s), ScalingMatrix(k, 1)),
        then(then(ShearMatrix(-s, 0), ScalingMatrix(1, k)), RotationMatrix(30)),
        then(then(ShearMatrix(s, 0), ScalingMatrix(1, k)), RotationMatrix(-30)),
    };
    for (int mode = ToLeft; mode <= ToTop2; ++mode) {
        SCOPED_TRACE(mode);
        Matrix table = MakeIsoMatrix(mode, 0, 0);
        const Matrix& product = products[mode - 1];
        EXPECT_NEAR(table.m11, product.m11, 1e-15);
        EXPECT_NEAR(table.m12, product.m12, 1e-15);
        EXPECT_NEAR(table.m21, product.m21, 1e-15);
        EXPECT_NEAR(table.m22, product.m22, 1e-15);
    }
}

TEST(IsoMatrix, SquareAboutTheOriginOntoTheThreeFaces) {
    const Point corners[] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
    struct Case {
        int mode;
        // Images in the order of corners. For ToTop1 the corner (5, -5) gives x = 5k + 5k =
        // 8.660254 and y = 2.5 - 2.5 = 0.
        Point expected[4];
    } cases[] = {
        {ToLeft, {{-4.330127, -2.5}, {4.330127, -7.5}, {4.330127, 2.5}, {-4.330127, 7.5}}},
        {ToTop1, {{0, -5}, {8.660254, 0}, {0, 5}, {-8.660254, 0}}},
        {ToTop2, {{-8.660254, 0}, {0, -5}, {8.660254, 0}, {0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Matrix m = MakeIsoMatrix(c.mode, 0, 0);
        for (int i = 0; i < 4; ++i) {
            Point p = Map(m, corners[i]);
            EXPECT_NEAR(p.x, c.expected[i].x, kSix);
            EXPECT_NEAR(p.y, c.expected[i].y, kSix);
        }
    }
}

TEST(IsoMatrix, TurnsAboutTheCentreWhichStaysInPlace) {
    // Offsets are taken from (5, 0): the point (0, 0) goes to x = 5 - 5k = 0.669873 and y = 5s =
    // 2.5.
    Matrix m = MakeIsoMatrix(ToLeft, 5, 0);
    Point a = Map(m, {0, 0}), b = Map(m, {10, 0}), c = Map(m, {5, 0});
    EXPECT_NEAR(a.x, 0.669873, kSix);
    EXPECT_NEAR(a.y, 2.5, kSix);
    EXPECT_NEAR(b.x, 9.330127, kSix);
    EXPECT_NEAR(b.y, -2.5, kSix);
    EXPECT_DOUBLE_EQ(c.x, 5);
    EXPECT_DOUBLE_EQ(c.y, 0);
}

TEST(IsoMatrix, BackModesUndoTheForwardOnesAboutTheSameCentre) {
    for (int mode = ToLeft; mode <= ToTop2; ++mode) {
        SCOPED_TRACE(mode);
        Matrix there = IsoProjectionMatrix(mode, 3, -7);
        // Each back mode is its forward mode plus 4, so the order of the mode values matters here.
        // Both matrices need the same centre, or their translations would not cancel.
        Matrix back = IsoProjectionMatrix(mode + 4, 3, -7);
        Point p = Map(back, Map(there, {12.5, 40}));
        EXPECT_NEAR(p.x, 12.5, 1e-12);
        EXPECT_NEAR(p.y, 40, 1e-12);
    }
}

TEST(IsoMatrix, ModesOutsideTheRangeGiveTheIdentity) {
    EXPECT_EQ(MakeIsoMatrix(0, 1, 1), Matrix::Identity());
    // Mode 5 is a back mode, which IsoProjectionMatrix accepts but MakeIsoMatrix, limited to the
    // four forward modes, does not.
    EXPECT_EQ(MakeIsoMatrix(5, 1, 1), Matrix::Identity());
    EXPECT_EQ(IsoProjectionMatrix(9, 1, 1), Matrix::Identity());
}

TEST(MatrixBuilders, MapPointsAsTheDialogsExpect) {
    Point r = Map(RotationMatrix(90), {1, 0});
    EXPECT_NEAR(r.x, 0, 1e-15);
    EXPECT_NEAR(r.y, 1, 1e-15); // counter-clockwise with y up
    Point sh = Map(ShearMatrix(2, 3), {1, 1});
    EXPECT_DOUBLE_EQ(sh.x, 3); // x + p·y
    EXPECT_DOUBLE_EQ(sh.y, 4); // q·x + y
    Point t = Map(TranslationMatrix(4, -2), {1, 1});
    EXPECT_EQ(t, (Point{5, -1}));
    Point sc = Map(ScalingMatrix(2, -1), {3, 3});
    EXPECT_EQ(sc, (Point{6, -3}));
    // Whatever the angle, the centre must be the fixed point of the wrapped matrix.
    Point centre = Map(AboutCentre(RotationMatrix(37), 10, 20), {10, 20});
    EXPECT_NEAR(centre.x, 10, 1e-12);
    EXPECT_NEAR(centre.y, 20, 1e-12);
}

} // namespace
} // namespace velmar
