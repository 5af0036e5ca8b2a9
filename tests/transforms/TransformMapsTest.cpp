// The four maps of the transform dialogs about the selection centre, with their clamps.
#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "transforms/DialogNumber.h"
#include "transforms/MoveMap.h"
#include "transforms/RotateMap.h"
#include "transforms/ShearMap.h"
#include "transforms/StretchMap.h"
#include "transforms/TransformDialogValues.h"
#include "transforms/TransformSelection.h"

namespace velmar {
namespace {

// Runs the rotate, stretch, shear and move maps on a selected square and checks both the moved
// corners and the dialog values left behind. The Open functions bring remembered values into range
// before a dialog shows them; the Apply functions transform the selection and return false when
// there is nothing to do. ExpectNear allows 1e-9 because the maps go through trigonometric and
// unit factors that round.
void ExpectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// A 20 × 20 square centred on (10, 10), selected.
class TransformMaps : public ::testing::Test {
protected:
    void SetUp() override {
        square = new PathObject();
        square->MoveTo(0, 0);
        square->LineTo(20, 0);
        square->LineTo(20, 20);
        square->LineTo(0, 20);
        // Adding the square also selects it, so a test can call an Apply function straight away.
        document.AddObject(square);
    }

    Document document;
    TransformDialogValues values;
    PathObject* square = nullptr;
};

TEST_F(TransformMaps, FirstRotationTurnsThirtyDegreesClockwise) {
    OpenRotateValues(values);
    EXPECT_STREQ(FormatDialogNumber(values.rotationAngle, true).CStr(), "30");
    EXPECT_FALSE(values.rotationCounterClockwise);
    ASSERT_TRUE(ApplyRotate(document, values, values.rotationAngle, false));
    // (20, 0) is 10 right of and 10 below the centre; clockwise it moves down and left.
    const double c = 0.8660254037844387;
    ExpectNear(square->GetNode(1), {10 + 10 * c - 10 * 0.5, 10 - 10 * 0.5 - 10 * c});
}

TEST_F(TransformMaps, RotationAngleIsNormalised) {
    struct Case {
        const char* typed;
        double remembered;
    };
    // −90 gains a turn, 370.5 loses one and 720 loses two. The comma is the decimal sign, and text
    // without a number reads as 0.
    for (const Case c : {Case{"-90", 270}, Case{"370,5", 10.5}, Case{"720", 0}, Case{"abc", 0}}) {
        EXPECT_DOUBLE_EQ(NormaliseRotationAngle(ReadDialogNumber(c.typed)), c.remembered) << c.typed;
    }
    values.rotationAngle = -90;
    OpenRotateValues(values);
    EXPECT_STREQ(FormatDialogNumber(values.rotationAngle, true).CStr(), "270");
}

TEST_F(TransformMaps, CounterClockwiseTwoSeventyEqualsClockwiseNinety) {
    // −90 normalises to 270 and the direction stays counter-clockwise: three quarters one way is a
    // quarter the other.
    ASSERT_TRUE(ApplyRotate(document, values, -90, true));
    EXPECT_EQ(values.rotationAngle, 270);
    EXPECT_TRUE(values.rotationCounterClockwise);
    ExpectNear(square->GetNode(1), {0, 0}); // (20, 0) → (0, 0) a quarter clockwise about (10, 10)
}

TEST_F(TransformMaps, ZeroRotationChangesNothingAndKeepsTheDirection) {
    // 360 reduces to 0, so the call gives up without storing the direction that was passed.
    EXPECT_FALSE(ApplyRotate(document, values, 360, true));
    EXPECT_FALSE(values.rotationCounterClockwise);
    ExpectNear(square->GetNode(1), {20, 0});
}

TEST_F(TransformMaps, StretchClampsAndCoupling) {
    double copy = 0;
    EXPECT_TRUE(CoupledStretchValue(250, copy));
    EXPECT_EQ(copy, 250);
    EXPECT_TRUE(CoupledStretchValue(5000, copy));
    EXPECT_EQ(copy, 1000);
    copy = 7;
    EXPECT_FALSE(CoupledStretchValue(0.0005, copy));
    EXPECT_EQ(copy, 7);
    // On OK the size is held between 1 and 1000 and the sign survives, even for −0.0001; zero
    // counts as positive.
    EXPECT_EQ(StretchOkValue(0), 1);
    EXPECT_EQ(StretchOkValue(-0.0001), -1);
    EXPECT_EQ(StretchOkValue(-5000), -1000);
    values.stretchX = -50;
    values.stretchY = 5000;
    // Opening is stricter than OK: a negative value goes to 1 instead of keeping its sign.
    OpenStretchValues(values);
    EXPECT_EQ(values.stretchX, 1);
    EXPECT_EQ(values.stretchY, 1000);
}

TEST_F(TransformMaps, StretchScalesAboutTheCentre) {
    // 1000 percent is a factor of 10, and 0 is raised to 1 percent, a factor of 0.01. The corner
    // (20, 20) lies 10 from the centre both ways and goes to (110, 10.1).
    ASSERT_TRUE(ApplyStretch(document, values, 1000, 0, false));
    EXPECT_EQ(values.stretchY, 1);
    EXPECT_FALSE(values.stretchBothEqual);
    ExpectNear(square->GetNode(2), {10 + 10 * 10, 10 + 10 * 0.01});
    document.Reset();
    EXPECT_FALSE(ApplyStretch(document, values, 50, 50, true)); // nothing selected
}

TEST_F(TransformMaps, ShearAngleAndSlopeFieldsAreCoupled) {
    EXPECT_STREQ(CoupleShearField(values, ShearField::XAngle, 45).CStr(), "100");
    EXPECT_EQ(values.shearX, 45);
    // The returned text belongs to the partner field and is rounded to two places, while the
    // stored angle keeps its precision: atan 0.5 ≈ 26.565°.
    EXPECT_STREQ(CoupleShearField(values, ShearField::XSlope, 50).CStr(), "26,57");
    EXPECT_NEAR(values.shearX, 26.565051177, 1e-6);
    CoupleShearField(values, ShearField::XAngle, 89);
    EXPECT_EQ(values.shearX, 80);
    // atan(−1000) is almost −90°, past the limit of ±80°.
    CoupleShearField(values, ShearField::YSlope, -100000);
    EXPECT_EQ(values.shearY, -80);
    EXPECT_NEAR(ShearPercent(ShearAngle(37.5)), 37.5, 1e-9);
}

TEST_F(TransformMaps, ShearUsesTheRememberedAngles) {
    EXPECT_FALSE(ApplyShear(document, values));
    values.shearX = 45;
    ASSERT_TRUE(ApplyShear(document, values));
    // x' = x + tan 45°·(y − cy) about the centre (10, 10); y stays.
    ExpectNear(square->GetNode(0), {-10, 0});
    ExpectNear(square->GetNode(2), {30, 20});
}

TEST_F(TransformMaps, MoveGoesByMillimetres) {
    values.moveX = 5000;
    OpenMoveValues(values);
    EXPECT_EQ(values.moveX, 1000);
    EXPECT_STREQ(MoveFieldText(12.5).CStr(), "12,5 mm");
    EXPECT_STREQ(MoveFieldText(1.0 / 3).CStr(), "0,33 mm");
    // One millimetre is 72 / 25.4 units, so 10 mm moves by 28.35 and −5.5 mm by −15.59; the unit
    // typed after the number does not disturb the reading.
    ASSERT_TRUE(ApplyMove(document, values, ReadDialogNumber("10 mm"), ReadDialogNumber("-5,5 mm")));
    EXPECT_EQ(values.moveY, -5.5);
    ExpectNear(square->GetNode(0), {28.34653369727658, -15.590593533502119});
}

TEST_F(TransformMaps, TransformSelectionMapsEverySelectedObjectOnce) {
    auto* second = new PathObject();
    second->MoveTo(100, 100);
    document.AddObject(second);
    // Adding second took the selection over, so square has to join it again.
    AddToSelection(document, square, false);
    Matrix shift;
    shift.dx = 1;
    TransformSelection(document, shift);
    ExpectNear(square->GetNode(0), {1, 0});
    ExpectNear(second->GetNode(0), {101, 100});
}

} // namespace
} // namespace velmar
