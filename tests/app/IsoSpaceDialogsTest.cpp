// The cylinder and plane rotation dialogs driven through fake controls.
#include "FakeDialogControls.h"
#include "RecordingDeviceContext.h"

#include "app/dialogs/IsoSpaceDialogs.h"
#include "model/Document.h"
#include "model/PathObject.h"
#include "transforms/IsoSpaceDialogValues.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

using test::FakeDialogControls;

class IsoSpaceDialogsTest : public testing::Test {
protected:
    void SetUp() override {
        values.Reset();
        path = new PathObject;
        path->MoveTo(0, 0);
        path->LineTo(50, 0);
        path->LineTo(100, 0);
        document.AddObject(path);
    }
    Document document;
    IsoSpaceDialogValues values;
    PathObject* path = nullptr;
};

TEST_F(IsoSpaceDialogsTest, CylinderLimitsTheAngleAndWraps) {
    values.cylinderAngle = 100 / 57.29577951308232;
    CylinderDialogHandler handler(document, values);
    FakeDialogControls controls(handler);
    controls.Open();
    EXPECT_EQ(controls.GetText(1068), "-80"); // 100° folded by half turns
    controls.Type(1068, "400");
    EXPECT_EQ(controls.GetText(1068), "360");
    controls.Type(1068, "0");
    controls.PressOk();
    // The middle of a figure 100 wide goes to (cx + 13.78, cy − 7.96), rounded to whole points.
    EXPECT_EQ(path->GetNode(1).x, 64);
    EXPECT_EQ(path->GetNode(1).y, -8);
}

TEST_F(IsoSpaceDialogsTest, PlaneRotationKeepsTheAxesApartAndDrawsThePreview) {
    PlaneRotationDialogHandler handler(document, values);
    FakeDialogControls controls(handler);
    controls.Open();
    EXPECT_TRUE(controls.IsChecked(1094)); // plane XY
    EXPECT_TRUE(controls.IsChecked(1065)); // first axis X
    EXPECT_TRUE(controls.IsChecked(1092)); // second axis Y
    EXPECT_EQ(controls.GetText(1088), "0");
    EXPECT_FALSE(controls.enabledState[1066]); // X is taken by the first axis
    EXPECT_FALSE(controls.enabledState[1089]); // Y by the second
    // Choosing Z as the first axis in the dialog.
    controls.checks[1065] = false;
    controls.checks[1090] = true;
    handler.OnCommand(controls, 1090, platform::Notification::Clicked);
    EXPECT_TRUE(controls.enabledState[1066]);
    EXPECT_FALSE(controls.enabledState[1093]);
    const PlaneRotationChoice choice = handler.ReadChoice(controls);
    EXPECT_EQ(choice.axis1, 2);
    controls.Type(1088, "12,5");
    EXPECT_EQ(handler.ReadChoice(controls).angle1, 12.5);
    test::RecordingDeviceContext dc;
    handler.OnDrawItem(controls, 1087, dc, 240, 220);
    EXPECT_GT(dc.Count("stroke"), 3); // the three axes and the test figure
    EXPECT_TRUE(controls.PressOk());
    EXPECT_EQ(values.axis1, 2);
}

} // namespace
} // namespace velmar
