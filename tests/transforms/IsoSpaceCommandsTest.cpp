// The cylinder wrap and plane rotation of the selection, their remembered values and the preview.
#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "platform/DeviceContext.h"
#include "transforms/CylinderWrapCommand.h"
#include "transforms/IsoSpaceDialogValues.h"
#include "transforms/PlanePreview.h"
#include "transforms/PlaneRotation.h"
#include "transforms/PlaneRotationCommand.h"

namespace velmar {
namespace {

// Drives the cylinder wrap, the plane rotation and their preview on small documents and compares
// nodes with worked-out whole-number coordinates. Adding an object leaves it as the sole
// selection, so a test that needs two selected objects adds the earlier one back with
// AddToSelection before applying a command. The commands and DrawPlanePreview write the choice
// into an IsoSpaceDialogValues, and the Open functions turn those remembered values into what a
// dialog shows. The preview is checked through the scene's nodes, the view matrix and the calls
// reaching a recording device.
PathObject* Line(Document& document, Point a, Point b) {
    auto* path = new PathObject();
    path->MoveTo(a);
    path->LineTo(b);
    document.AddObject(path);
    return path;
}

TEST(CylinderWrapCommand, TwoObjectsWrapAsOneFigureAndStaySeparate) {
    Document document;
    PathObject* left = Line(document, {-50, 0}, {-25, 0});
    PathObject* other = Line(document, {500, 500}, {600, 500});
    PathObject* right = Line(document, {0, 0}, {50, 0});
    AddToSelection(document, left, false);
    IsoSpaceDialogValues values;
    ASSERT_TRUE(ApplyCylinderWrap(document, values, 0, false));
    // Common bounds −50..50 about (0, 0): the ends meet at the back of the cylinder.
    EXPECT_EQ(left->GetNode(0), (Point{-14, 8}));
    // The common width of 100 becomes the circumference, so the radius is 100 / 2π ≈ 15.9, and
    // 15.9 · cos 30° ≈ 14 and 15.9 · sin 30° ≈ 8 give the coordinates. Here x = −25 lies a quarter
    // turn from x = 0.
    EXPECT_EQ(left->GetNode(1), (Point{-14, -8}));
    EXPECT_EQ(right->GetNode(0), (Point{14, -8}));
    EXPECT_EQ(right->GetNode(1), (Point{-14, 8}));
    EXPECT_EQ(other->GetNode(0), (Point{500, 500}));
    // Grouped for the map and ungrouped again: still two objects, now on top of the layer.
    EXPECT_EQ(document.Selection.Count(), 2u);
    Layer* layer = document.CurrentLayer();
    ASSERT_EQ(layer->ChildCount(), 3u);
    EXPECT_EQ(layer->ChildAt(0), other);
    EXPECT_EQ(layer->ChildAt(1), left);
    EXPECT_EQ(layer->ChildAt(2), right);
}

TEST(CylinderWrapCommand, AngleIsRememberedAndFoldedOnOpening) {
    Document document;
    Line(document, {0, 0}, {10, 0});
    IsoSpaceDialogValues values;
    values.foreshortenSetting = true;
    ApplyCylinderWrap(document, values, 100, false);
    // 100° is taken back by half a turn on opening: 100 − 180 = −80.
    EXPECT_NEAR(OpenCylinderDegrees(values), -80, 1e-9);
    EXPECT_TRUE(values.foreshortenSetting); // read, never written here
    // A replacement text comes back just for a number beyond ±360; the limit itself passes and
    // gives null.
    EXPECT_STREQ(CylinderDegreesReplacement(500), "360");
    EXPECT_STREQ(CylinderDegreesReplacement(-360.5), "-360");
    EXPECT_EQ(CylinderDegreesReplacement(-360), nullptr);
    // An angle past the limit is cut to 360, not reduced by a whole turn to 140, and is stored in
    // radians, hence the factor 180 / π below.
    ApplyCylinderWrap(document, values, 500, false);
    EXPECT_NEAR(values.cylinderAngle * 57.29577951308232, 360, 1e-9);
}

TEST(PlaneRotationCommand, ChoicesAreRememberedAndLimitedOnOpening) {
    Document document;
    PathObject* box = Line(document, {0, 0}, {100, 50});
    IsoSpaceDialogValues values;
    PlaneRotationChoice choice;
    choice.angle1 = 400;
    choice.angle2 = -370;
    choice.foreshorten = true;
    ASSERT_TRUE(ApplyPlaneRotation(document, values, choice));
    // Unlike the cylinder angle, these lose whole turns and keep their sign: 400 − 360 = 40 and
    // −370 + 360 = −10.
    EXPECT_EQ(values.angle1, 40);
    EXPECT_EQ(values.angle2, -10);
    EXPECT_TRUE(values.foreshortenSetting);
    EXPECT_NE(box->GetNode(0), (Point{0, 0}));

    // Written straight into the record to get past the reduction in ApplyPlaneRotation. Opening
    // cuts the plane to 3 and the axis to 2, while 725 loses two turns and shows as 5.
    values.plane = 9;
    values.axis1 = 7;
    values.angle1 = 725;
    const PlaneRotationChoice shown = OpenPlaneRotationValues(values);
    EXPECT_EQ(shown.plane, 3);
    EXPECT_EQ(shown.axis1, 2);
    EXPECT_EQ(shown.angle1, 5);
}

TEST(PlaneRotationCommand, TwoObjectsTurnAboutTheirCommonCentre) {
    Document document;
    PathObject* low = Line(document, {0, 0}, {100, 0});
    PathObject* high = Line(document, {0, 50}, {100, 50});
    AddToSelection(document, low, false);
    IsoSpaceDialogValues values;
    ASSERT_TRUE(ApplyPlaneRotation(document, values, PlaneRotationChoice()));
    // The common bounds 0..100 by 0..50 have their centre at (50, 25). For (0, 0), −50 along the X
    // axis gives (−43.3, 25) and −25 along Y gives (0, −25), so the point lands at (6.7, 25),
    // rounded to (7, 25).
    EXPECT_EQ(low->GetNode(0), (Point{7, 25}));
    EXPECT_EQ(low->GetNode(1), (Point{93, -25}));
    EXPECT_EQ(high->GetNode(0), (Point{7, 75}));
    EXPECT_EQ(high->GetNode(1), (Point{93, 25}));
    EXPECT_EQ(document.Selection.Count(), 2u);
    EXPECT_EQ(document.CurrentLayer()->ChildCount(), 2u);
}

TEST(PlanePreview, SquareLiesBetweenTheXAndYAxes) {
    IsoSpaceDialogValues values;
    PlanePreviewScene scene(values, PlaneRotationChoice());
    EXPECT_EQ(scene.figure.GetNode(0), (Point{0, 0}));
    EXPECT_EQ(scene.figure.GetNode(1), (Point{87, -50}));
    EXPECT_EQ(scene.figure.GetNode(2), (Point{87, 50}));
    EXPECT_EQ(scene.figure.GetNode(3), (Point{0, 100}));
    EXPECT_EQ(scene.xAxis.GetNode(1), (Point{95, -55}));  // right and down
    EXPECT_EQ(scene.yAxis.GetNode(1), (Point{0, 110}));   // up
    EXPECT_EQ(scene.zAxis.GetNode(3), (Point{-95, -55})); // the arrow head at Z = 110: left and down
    EXPECT_FALSE(scene.figure.HasFill());
}

TEST(PlanePreview, ViewSpans240UnitsWithYUp) {
    const Matrix view = PlanePreviewView(289, 200);
    double x = 0, y = 0;
    view.Apply(x, y);
    EXPECT_EQ(x, 144); // integer half of the width
    EXPECT_NEAR(y, 200 / 1.9, 1e-12);
    // 120 units right of the origin is half the 240-unit span, so it adds half the real width,
    // 144.5, to the integer centre 144.
    double rx = 120, ry = 10;
    view.Apply(rx, ry);
    EXPECT_NEAR(rx, 144 + 289 / 2.0, 1e-9);
    EXPECT_LT(ry, y);
}

// Keeps what the preview asks of the device.
class RecordingContext : public platform::DeviceContext {
public:
    void SelectSolidPen(int, u32 colour) override { penColour = colour; }
    void SelectDottedPen(u32) override {}
    void SelectDashPen(int, u32, const int*, int) override {}
    void SelectNullPen() override {}
    void SelectSolidBrush(u32 colour) override { brushColour = colour; }
    void SelectNullBrush() override {}
    void StrokeTrace(const platform::DevicePoint*, const u8*, std::size_t) override { ++strokes; }
    void FillTrace(const platform::DevicePoint*, const u8*, std::size_t) override { ++fills; }
    void Line(int, int, int, int) override {}
    void Rectangle(int left, int top, int right, int bottom) override {
        // Bounds are taken while nothing has been stroked yet, so a ground painted after the axes
        // would leave background at its initial value.
        if (strokes == 0)
            background = Rect{double(left), double(top), double(right), double(bottom)};
        backgroundColour = brushColour;
    }
    void Ellipse(int, int, int, int) override {}
    void SetInvertMode(bool) override {}

    u32 penColour = 0, brushColour = 0, backgroundColour = 0;
    int strokes = 0, fills = 0;
    Rect background;
};

TEST(PlanePreview, PaintsOnAWhiteGroundAndRemembersTheChoice) {
    IsoSpaceDialogValues values;
    PlaneRotationChoice choice;
    choice.plane = PlaneZX;
    choice.angle2 = 30;
    choice.foreshorten = true;
    RecordingContext dc;
    DrawPlanePreview(dc, 288, 264, values, choice);
    EXPECT_EQ(dc.background, (Rect{0, 0, 288, 264}));
    EXPECT_EQ(dc.backgroundColour, 0xFFFFFFu);
    EXPECT_EQ(dc.strokes, 4); // the three axes and the test figure
    EXPECT_EQ(dc.fills, 0);   // every path of the scene is unfilled
    // Drawing alone stores the choice; no command has been applied here.
    EXPECT_EQ(values.plane, PlaneZX);
    EXPECT_EQ(values.angle2, 30);
    EXPECT_TRUE(values.foreshortenSetting);
}

} // namespace
} // namespace velmar
