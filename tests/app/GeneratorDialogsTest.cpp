// The generator dialogs driven through fake controls.
#include "FakeDialogControls.h"

#include "app/dialogs/GeneratorDialogs.h"
#include "generators/CircleGenerator.h"
#include "generators/PolygonGenerator.h"
#include "generators/SineGenerator.h"
#include "generators/SpiralGenerator.h"
#include "model/Document.h"
#include "model/PathObject.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

using test::FakeDialogControls;

// Every test gets its own empty document, but the settings the dialogs remember are reached
// through free functions and outlive a test.
class GeneratorDialogsTest : public testing::Test {
protected:
    void SetUp() override {
        // Without these resets, values stored by one test, such as the radius of 2.5 or the angles
        // -90 and 360, would show up as the defaults of the next.
        RememberedPolygonSettings().Reset();
        RememberedCircleSettings().Reset();
        RememberedSineSettings().Reset();
        RememberedSpiralSettings().Reset();
    }
    PathObject* Made() {
        // The new object is found through the selection, so anything but exactly one selected
        // object gives null. The cast is unchecked and relies on the generators making paths.
        return document.Selection.Count() == 1 ? static_cast<PathObject*>(document.Selection[0]) : nullptr;
    }
    Document document;
};

TEST_F(GeneratorDialogsTest, PolygonDefaultsAndTheOkRule) {
    PolygonDialogHandler handler(document);
    FakeDialogControls controls(handler);
    controls.Open();
    EXPECT_EQ(controls.GetText(1054), "5");
    EXPECT_EQ(controls.GetText(1055), "10 mm");
    EXPECT_TRUE(controls.IsChecked(1058));
    EXPECT_TRUE(controls.IsChecked(1056));
    controls.Type(1054, "2");
    // Control 1 is the OK button. Type notifies the handler before it returns, so the enabled
    // state can be read at once.
    EXPECT_FALSE(controls.enabledState[1]);
    controls.Type(1054, "5");
    controls.Type(1055, "0,5");
    EXPECT_EQ(controls.GetText(1055), "0.5"); // the comma becomes a point as it is typed
    // The corner count is back at 5, so it is the size of 0.5 alone that keeps OK disabled.
    EXPECT_FALSE(controls.enabledState[1]);
    controls.Type(1055, "10");
    EXPECT_TRUE(controls.enabledState[1]);
    controls.PressOk();
    ASSERT_NE(Made(), nullptr);
    // Five corners and the node that returns to the start.
    EXPECT_EQ(Made()->CountNodes(), 6u);
}

TEST_F(GeneratorDialogsTest, CircleShowsCommasAndBuildsAFullCircle) {
    // Set before Open, because the handler fills the edit from the remembered radius.
    RememberedCircleSettings().radius = 2.5;
    CircleDialogHandler handler(document);
    FakeDialogControls controls(handler);
    controls.Open();
    EXPECT_EQ(controls.GetText(1070), "2,5 mm");
    controls.PressOk();
    ASSERT_NE(Made(), nullptr);
    EXPECT_EQ(Made()->CountNodes(), 13u); // four Bézier quarters from a move-to
}

TEST_F(GeneratorDialogsTest, SineOrdersItsAngles) {
    SineDialogHandler handler(document);
    FakeDialogControls controls(handler);
    controls.Open();
    controls.Type(1075, "360");
    controls.Type(1076, "-90");
    controls.PressOk();
    // The start was typed as 360 and the end as -90; OK stores them swapped, the smaller first.
    EXPECT_EQ(RememberedSineSettings().start, -90);
    EXPECT_EQ(RememberedSineSettings().end, 360);
    EXPECT_NE(Made(), nullptr);
}

TEST_F(GeneratorDialogsTest, SpiralModeSwitchReshowsTheGrowth) {
    SpiralDialogHandler handler(document);
    FakeDialogControls controls(handler);
    controls.Open();
    EXPECT_EQ(controls.GetText(1084), "10 mm");
    // The fake knows no radio groups and SetChecked sends no notification, so both buttons are set
    // by hand and the click is then reported to the handler.
    controls.checks[1065] = false;
    controls.checks[1085] = true;
    handler.OnCommand(controls, 1085, platform::Notification::Clicked);
    EXPECT_EQ(controls.GetText(1084), "10");
    controls.PressOk();
    EXPECT_EQ(RememberedSpiralSettings().mode, SpiralLogarithmic);
    EXPECT_NE(Made(), nullptr);
}

} // namespace
} // namespace velmar
