// "Isokreis...": the diameter is asked and remembered, and the next press puts the circle of the
// current plane there, centred, whatever tool is chosen; Escape gives the press back to the tool.
#include "app/dialogs/IsoCircleDialog.h"
#include "app/DrawingAids.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/tools/Tools.h"
#include "core/Units.h"
#include "model/Document.h"
#include "model/PathObject.h"
#include "tests/app/FakeDialogControls.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

constexpr int kDiameter = 1095;

TEST(IsoCircleDialog, TheNextPressPutsTheCircleOfThePlaneThere) {
    TheDrawingAids() = DrawingAids{};
    TheDrawingAids().plane = FacePlane::Top;
    TheDrawingAids().objectSnap = false;
    IsoCircleDialogHandler handler;
    test::FakeDialogControls controls(handler);
    controls.Open();
    EXPECT_EQ(controls.GetText(kDiameter), "10 mm");
    controls.Type(kDiameter, "2 cm");
    EXPECT_TRUE(controls.enabledState[platform::kIdOk]);
    ASSERT_TRUE(controls.PressOk());
    EXPECT_EQ(RememberedIsoCircleDiameter(), 20);

    Document document;
    const Point centre = PixelToDocument(document, 300, 200);
    OnLButtonDown(document, 0, 300, 200);
    EXPECT_FALSE(TheDrawingAids().pendingCircle);
    ASSERT_EQ(document.Selection.Count(), 1u);
    auto* circle = static_cast<PathObject*>(document.Selection[0]);
    ASSERT_EQ(circle->CountNodes(), 13u);
    Rect bounds = kEmptyBounds;
    circle->GetBounds(bounds, false);
    EXPECT_NEAR((bounds.left + bounds.right) / 2, centre.x, 1e-9);
    EXPECT_NEAR((bounds.bottom + bounds.top) / 2, centre.y, 1e-9);
    // On the top face the circle of 20 mm is an ellipse whose long axis is horizontal.
    EXPECT_GT(bounds.right - bounds.left, 20 * PointsPerMillimetre);
    EXPECT_LT(bounds.top - bounds.bottom, 20 * PointsPerMillimetre);

    // A later press is the tool's again, and so is one after Escape.
    TheDrawingAids().pendingCircle = 10.0;
    OnKeyDown(document, kKeyEscape, 0);
    OnLButtonDown(document, 0, 50, 50);
    EXPECT_EQ(document.Selection.Count(), 0u);
    TheDrawingAids() = DrawingAids{};
}

TEST(IsoCircleDialog, RefusesDiametersTheGeneratorsRefuse) {
    IsoCircleDialogHandler handler;
    test::FakeDialogControls controls(handler);
    controls.Open();
    for (const char* text : {"0", "abc", "2 km"}) {
        controls.Type(kDiameter, text);
        EXPECT_FALSE(controls.enabledState[platform::kIdOk]) << text;
    }
}

} // namespace
} // namespace velmar
