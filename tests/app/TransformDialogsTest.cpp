// The four transform dialogs driven through fake controls.
#include "FakeDialogControls.h"

#include "app/dialogs/TransformDialogs.h"
#include "model/Document.h"
#include "model/PathObject.h"
#include "platform/Ui.h"
#include "transforms/TransformDialogValues.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velmar {
namespace {

using test::FakeDialogControls;

// Drives the rotate, stretch, shear and move dialogs as a user would: open, type into fields
// addressed by control number, press OK, then look at the path or the stored values. The handlers
// share the fixture's document and values, so a second dialog in a test starts from what the first
// one left. Results are read through the path pointer kept from SetUp, which requires the
// transforms to change that object in place. A separate test checks the message shown when nothing
// is selected.
class TransformDialogsTest : public testing::Test {
protected:
    void SetUp() override {
        values.Reset();
        path = new PathObject;
        path->MoveTo(0, 0);
        path->LineTo(100, 0);
        path->LineTo(100, 50);
        document.AddObject(path); // selected; its box centre is (50, 25)
    }
    Point Node(u32 i) const { return path->GetNode(i); }

    Document document;
    TransformDialogValues values;
    PathObject* path = nullptr;
};

TEST_F(TransformDialogsTest, RotateOpensWithThirtyClockwiseAndTurnsAboutTheCentre) {
    RotateDialogHandler handler(document, values);
    FakeDialogControls controls(handler);
    controls.Open();
    EXPECT_EQ(controls.GetText(1046), "30");
    EXPECT_TRUE(controls.IsChecked(1047));
    controls.Type(1046, "-90");
    // The fake controls get both flags by hand, so clearing one direction and setting the other
    // are two steps.
    controls.checks[1047] = false;
    controls.checks[1048] = true;
    EXPECT_TRUE(controls.PressOk());
    // The typed -90 is stored as its equivalent within one turn, -90 + 360 = 270; the direction is
    // kept separately.
    EXPECT_EQ(values.rotationAngle, 270);
    // 270° counter-clockwise about (50, 25): (0, 0) goes to (25, 75).
    EXPECT_NEAR(Node(0).x, 25, 1e-6);
    EXPECT_NEAR(Node(0).y, 75, 1e-6);
    RotateDialogHandler again(document, values);
    FakeDialogControls reopened(again);
    reopened.Open();
    EXPECT_EQ(reopened.GetText(1046), "270");
    EXPECT_TRUE(reopened.IsChecked(1048));
}

TEST_F(TransformDialogsTest, StretchCouplesBothFieldsAndClampsTheCopy) {
    StretchDialogHandler handler(document, values);
    FakeDialogControls controls(handler);
    controls.Open();
    EXPECT_EQ(controls.GetText(1049), "100");
    EXPECT_TRUE(controls.IsChecked(1051));
    controls.Type(1049, "250");
    EXPECT_EQ(controls.GetText(1050), "250");
    // The limit holds for the typed field too: 5000 counts as 1000 %, factor 10, when OK is
    // pressed.
    controls.Type(1049, "5000");
    EXPECT_EQ(controls.GetText(1050), "1000");
    controls.PressOk();
    // Scaled by 10 about the centre: (0, 0) goes to (-450, -225).
    EXPECT_NEAR(Node(0).x, -450, 1e-6);
    EXPECT_NEAR(Node(0).y, -225, 1e-6);
}

TEST_F(TransformDialogsTest, ShearAngleAndSlopeFollowEachOther) {
    ShearDialogHandler handler(document, values);
    FakeDialogControls controls(handler);
    controls.Open();
    controls.Type(1053, "45");
    // The slope is the tangent in percent: tan 45° = 1 gives 100, and back again atan 0.5 =
    // 26.565° is shown as 26,57.
    EXPECT_EQ(controls.GetText(1054), "100");
    controls.Type(1054, "50");
    EXPECT_EQ(controls.GetText(1053), "26,57");
    controls.Type(1053, "89");
    // 89° is beyond the limit and is stored as 80, already while typing, without OK.
    EXPECT_EQ(values.shearX, 80);
}

TEST_F(TransformDialogsTest, MoveReadsMillimetresWithTheirUnit) {
    MoveDialogHandler handler(document, values);
    FakeDialogControls controls(handler);
    controls.Open();
    EXPECT_EQ(controls.GetText(1066), "0 mm");
    controls.Type(1066, "10");
    controls.Type(1067, "-5,5 mm");
    controls.PressOk();
    // 10 mm times 2.834653369727658 points per mm. The tolerance is tight enough to tell this
    // factor from 72 / 25.4, which would give 28.346457.
    EXPECT_NEAR(Node(0).x, 28.34653369727658, 1e-9);
    EXPECT_NEAR(Node(0).y, -15.590593533502119, 1e-9);
}

TEST_F(TransformDialogsTest, WordsForInfinityOrNotANumberReadAsZero) {
    // Otherwise every point of the selection would become infinite or NaN for good.
    for (const char* typed : {"inf", "-Infinity", "nan", "NaN mm"}) {
        MoveDialogHandler move(document, values);
        FakeDialogControls moveControls(move);
        moveControls.Open();
        moveControls.Type(1066, typed);
        moveControls.Type(1067, typed);
        moveControls.PressOk();
        // The path is not rebuilt between rounds, so each stretch works on what the moves and
        // stretches before it left.
        StretchDialogHandler stretch(document, values);
        FakeDialogControls stretchControls(stretch);
        stretchControls.Open();
        stretchControls.Type(1049, typed);
        stretchControls.PressOk();
        EXPECT_TRUE(std::isfinite(Node(2).x) && std::isfinite(Node(2).y)) << typed;
    }
}

// Answers a message box at once with OK and keeps its text, so the test does not wait for a user.
class RecordingUi : public platform::Ui {
public:
    std::string text;
    int Message(const std::string& message, u32) override {
        text = message;
        return platform::kIdOk;
    }
};

// Uses its own empty document, because the fixture's path is already selected.
TEST(TransformCommands, NeedASelection) {
    Document document;
    RecordingUi ui;
    platform::ScopedUi scoped(ui);
    RotateSelection(document);
    EXPECT_EQ(ui.text, "Kein Object markiert!");
}

} // namespace
} // namespace velmar
