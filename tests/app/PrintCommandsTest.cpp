// The settings and print dialogs, and the page mapping of printing.
#include "FakeDialogControls.h"
#include "RecordingDeviceContext.h"

#include "app/DrawingAids.h"
#include "app/commands/PrintCommands.h"
#include "model/Document.h"
#include "model/PathObject.h"
#include "platform/Printer.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

using test::FakeDialogControls;

// A printer of 300 dpi with a printable area of 2400 × 3300 pixels that records one page.
class FakePrinter : public platform::Printer {
public:
    // What the last PrintPage call received, kept for the test to compare.
    std::string title;
    int chosen = 0;
    test::RecordingDeviceContext page;
    std::string Description() override { return "Laser\r\nlp0"; }
    void Choose() override { ++chosen; }
    // Calls draw once, before returning, with the recording context as the page, and reports
    // success in every case.
    bool PrintPage(
        const std::string& name,
        const std::function<void(platform::DeviceContext&, const platform::PageGeometry&)>& draw) override {
        title = name;
        // Width and height in pixels, then the resolution in both directions.
        draw(page, {2400, 3300, 300, 300});
        return true;
    }
};

// At 300 dpi a point is 300/72 pixels, so 72 points become 300. Device y grows downwards, which
// puts the document's y = 0 at the bottom row, 3300.
TEST(PrintDocument, OnePointIsOneSeventySecondInchFromTheBottomLeft) {
    Document document;
    auto* line = new PathObject;
    line->MoveTo(0, 0);
    line->LineTo(72, 0);
    line->SetPenWidth(1);
    document.AddObject(line);
    FakePrinter printer;
    ASSERT_TRUE(PrintDocument(document, printer));
    EXPECT_EQ(printer.title, "Neue Graphic.velMar");
    EXPECT_EQ(printer.page.Count("stroke 0,3300/6 300,3300/2"), 2); // own stroke and selection hairline
}

TEST(SettingsDialog, OkStoresTheDisplayAidsAndThePrinterCanBeChosen) {
    Document document;
    FakePrinter printer;
    // Installed before the dialog opens, since the description is read from this printer while the
    // controls are filled.
    platform::SetPrinter(&printer);
    SettingsDialogHandler handler(document);
    FakeDialogControls controls(handler);
    controls.Open();
    EXPECT_TRUE(controls.IsChecked(1033));
    EXPECT_FALSE(controls.IsChecked(1034));
    EXPECT_TRUE(controls.IsChecked(1035));
    EXPECT_EQ(controls.GetText(1038), "Laser\r\nlp0");
    handler.OnCommand(controls, 1037, platform::Notification::Clicked);
    EXPECT_EQ(printer.chosen, 1);
    // Writing to the maps notifies nobody; the handler reads the check marks when OK is pressed.
    controls.checks[1034] = true;
    controls.checks[1033] = false;
    EXPECT_TRUE(controls.PressOk());
    EXPECT_EQ(document.Display.ShowCoordinateCross, 1);
    EXPECT_EQ(document.Display.ShowIsoLines, 0);
    // The printer is a local of this test, so the global pointer to it has to be withdrawn before
    // it is destroyed.
    platform::SetPrinter(nullptr);
}

TEST(SettingsDialog, TheGridIsShownAndChangedThere) {
    // The drawing aids are shared by the whole program. They are reset here so that the defaults
    // below hold, and again at the end for the tests that follow.
    TheDrawingAids() = DrawingAids{};
    Document document;
    SettingsDialogHandler handler(document);
    FakeDialogControls controls(handler);
    controls.Open();
    EXPECT_FALSE(controls.IsChecked(1090));
    EXPECT_EQ(controls.GetText(1091), "5 mm");
    EXPECT_TRUE(controls.IsChecked(1092));
    controls.checks[1090] = true;
    // The unit is converted and the comma read as a decimal sign: 0,5 cm is stored as 5, in
    // millimetres.
    controls.texts[1091] = "0,5 cm";
    controls.checks[1092] = false;
    controls.checks[1093] = true;
    EXPECT_TRUE(controls.PressOk());
    EXPECT_TRUE(TheDrawingAids().grid.shown);
    EXPECT_EQ(TheDrawingAids().grid.spacing, 5);
    EXPECT_EQ(TheDrawingAids().grid.kind, GridKind::Square);
    // A spacing that is no length keeps the one before.
    controls.texts[1091] = "abc";
    // OK still succeeds with unreadable text; just the spacing is left alone.
    EXPECT_TRUE(controls.PressOk());
    EXPECT_EQ(TheDrawingAids().grid.spacing, 5);
    TheDrawingAids() = DrawingAids{};
}

} // namespace
} // namespace velmar
