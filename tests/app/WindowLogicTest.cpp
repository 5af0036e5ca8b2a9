// View, zoom table, handle drags, status texts, command line and layout of the window logic.
#include "FakeDialogControls.h"

#include "app/Layout.h"
#include "app/Startup.h"
#include "app/StatusBar.h"
#include "app/canvas/View.h"
#include "app/dialogs/InfoDialog.h"
#include "app/tools/HandleDrag.h"
#include "app/tools/Tools.h"
#include "editing/SelectionBox.h"
#include "model/Document.h"
#include "platform/Shell.h"
#include "platform/Ui.h"

#include <gtest/gtest.h>
#include <limits>

namespace velmar {
namespace {

TEST(Tools, DeleteTakesNodesWithTheNodeTextRectangleAndEllipseToolsElseObjects) {
    Document document;
    for (u32 tool = ToolSelect; tool <= ToolEllipse; ++tool) {
        document.Tool.ToolState = tool | DragActive; // gesture bits do not count
        EXPECT_EQ(CurrentDeleteTarget(document),
                  tool >= ToolNode ? DeleteTarget::NodesOfPath : DeleteTarget::Objects)
            << tool;
    }
}

TEST(View, FarCoordinatesSaturateInsteadOfOverflowing) {
    const struct {
        double value;
        int pixel;
    } cases[] = {{2.4, 2},
                 {2.5, 3},
                 {-2.4, -1},
                 {1e300, 1 << 30},
                 {-1e300, -(1 << 30)},
                 {3e9, 1 << 30},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ToPixel(c.value), c.pixel) << c.value;
}

TEST(View, DefaultViewAndZoomAboutAPivot) {
    Document document;
    const PixelPoint origin = DocumentToPixel(document, {0, 0});
    EXPECT_EQ(origin.x, 100);
    EXPECT_EQ(origin.y, 800);
    // Without a canvas the centre is (0, 0): the point under the pivot moves there.
    const Point under = PixelToDocument(document, 300, 400);
    SetZoom(document, 1.0, 300, 400);
    const Point centre = PixelToDocument(document, 0, 0);
    EXPECT_NEAR(centre.x, under.x, 1.0);
    EXPECT_NEAR(centre.y, under.y, 1.0);
    EXPECT_EQ(ZoomPercent(document), 100);
    // A 10-point line is 17.6 pixels at 100 %.
    EXPECT_NEAR(DocumentToPixel(document, {10, 0}).x - DocumentToPixel(document, {0, 0}).x, 18, 1);
}

TEST(ZoomTool, StepsOfTheTableAndFromBetweenThem) {
    struct Case {
        int percent;
        bool out;
        double factor;
    };
    for (const Case& c :
         {Case{100, false, 1.5}, Case{150, false, 2}, Case{100, true, 0.75}, Case{10, true, 0.1},
          Case{6000, false, 60}, Case{33, false, 0.5}, Case{33, true, 0.25}, Case{25, true, 0.1},
          Case{7000, false, 60}, Case{5, true, 0.1}})
        EXPECT_EQ(ZoomStepFrom(c.percent, c.out), c.factor) << c.percent;
}

TEST(HandleDrag, CornersKeepProportionsEdgesMirrorCentreMoves) {
    const Rect box{0, 100, 100, 0}; // left, top, right, bottom
    // Bottom-right dragged to (300, -50): 3 times the width, 1.5 times the height; the smaller wins.
    HandleDragResult corner = DragHandle(HandleBottomRight, box, {300, -50}, {100, 0}, {100, 0});
    EXPECT_DOUBLE_EQ(corner.workingBox.right, 150);
    EXPECT_DOUBLE_EQ(corner.workingBox.bottom, -50);
    EXPECT_DOUBLE_EQ(corner.transform.m11, 1.5);
    EXPECT_DOUBLE_EQ(corner.transform.m22, 1.5);
    // The top handle dragged below the bottom edge mirrors vertically.
    HandleDragResult top = DragHandle(HandleTop, box, {50, -50}, {50, 100}, {50, 100});
    EXPECT_DOUBLE_EQ(top.transform.m22, -0.5);
    EXPECT_DOUBLE_EQ(top.workingBox.top, -50);
    // The centre moves everything by the pointer's travel.
    HandleDragResult centre = DragHandle(HandleCentre, box, {60, 70}, {50, 50}, {50, 50});
    EXPECT_DOUBLE_EQ(centre.transform.dx, 10);
    EXPECT_DOUBLE_EQ(centre.transform.dy, 20);
    EXPECT_DOUBLE_EQ(centre.workingBox.left, 10);
}

TEST(HandleDrag, ScaleRatioGuardsZeroWidth) {
    EXPECT_DOUBLE_EQ(ScaleRatio(0, 10, 20), 2);
    EXPECT_NEAR(ScaleRatio(5, 5, 5 + 1e-9), 1, 1e-6);         // a zero width divides by 1e-9
    EXPECT_NEAR(ScaleRatio(5, 5 - 1e-12, 5 - 1e-9), 1, 1e-6); // with the sign of b - a
}

TEST(StatusBar, CoordinatesWithDecimalCommas) {
    char text[64];
    EXPECT_STREQ(FormatPointCoordinates(2.834653369727658, -1.006, text), "pt: 2,83  -1,01");
    EXPECT_STREQ(FormatMmCoordinates(2.834653369727658, 0, text), "mm: 1,00  0,00");
}

TEST(Startup, CommandLineJoinsArgumentsAndDropsQuotes) {
    EXPECT_EQ(CommandLinePath({"\"/tmp/Plan A.velMar\""}), "/tmp/Plan A.velMar");
    EXPECT_EQ(CommandLinePath({"/tmp/a", "b\"c\".velMar"}), "/tmp/a bc.velMar");
    EXPECT_EQ(CommandLinePath({}), "");
}

TEST(Layout, PaletteLeftStatusBelowCanvasBetween) {
    const ChildLayout layout = LayoutChildren(800, 600, 32, 22);
    EXPECT_EQ(layout.status, (ChildRect{-1, 578, 802, 22}));
    EXPECT_EQ(layout.palette, (ChildRect{-1, -1, 32, 579}));
    EXPECT_EQ(layout.canvas, (ChildRect{32, 0, 768, 579}));
}

// The window with its frame fits into the available area (screen minus panels) of screens from
// 1024 × 768 up; on large screens it keeps its default size.
TEST(Layout, DefaultWindowSizeFitsTheAvailableAreaWithItsFrame) {
    struct Case {
        int availableWidth, availableHeight, frameWidth, frameHeight;
        WindowSize expected;
    };
    const Case cases[] = {
        {1366, 740, 2, 26, {1280, 714}}, // 1366 × 768 with a panel of 28 pixels
        {1024, 768, 10, 40, {1014, 728}},
        {1600, 1000, 10, 40, {1280, 960}},
        {1920, 1200, 0, 0, {1280, 960}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultClientSize(c.availableWidth, c.availableHeight, c.frameWidth, c.frameHeight),
                  c.expected)
            << c.availableWidth << " x " << c.availableHeight;
}

TEST(InfoDialog, HelpThatCannotBeOpenedIsReported) {
    struct FailingShell : platform::Shell {
        bool OpenUrl(const std::string&) override { return false; }
    } shell;
    struct RecordingUi : platform::Ui {
        std::vector<std::string> texts;
        int Message(const std::string& text, u32) override {
            texts.push_back(text);
            return platform::kIdOk;
        }
    } ui;
    platform::SetShell(&shell);
    platform::ScopedUi scoped(ui);
    setenv("VELMAR_HELP_URL", "https://example.org/hilfe", 1);
    InfoDialogHandler handler;
    test::FakeDialogControls controls(handler);
    handler.OnCommand(controls, kOnlineHelpButton, platform::Notification::Clicked);
    unsetenv("VELMAR_HELP_URL");
    platform::SetShell(nullptr);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "Die Online-Hilfe 'https://example.org/hilfe' konnte nicht geöffnet werden.");
}

TEST(Tools, SetToolIgnoresUnknownNumbersAndKeepsGestureBits) {
    Document document;
    SetTool(document, 9);
    EXPECT_EQ(document.Tool.ToolState, ToolSelect);
    SetTool(document, ToolZoom);
    EXPECT_EQ(CurrentTool(document), ToolZoom);
    // Space saves the whole word and gives it back.
    OnKeyDown(document, 0x20, 0);
    EXPECT_EQ(CurrentTool(document), ToolScroll);
    OnKeyDown(document, 0x20, 0);
    OnKeyUp(document, 0x20, 0);
    EXPECT_EQ(CurrentTool(document), ToolZoom);
}

} // namespace
} // namespace velmar
