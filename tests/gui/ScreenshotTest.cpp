// The painted canvas: page frame, guide lines, fills and the selection hairline where they belong.
#include "WindowFixture.h"

#include "app/canvas/View.h"
#include "app/commands/FileCommands.h"
#include "platform/Files.h"

#include <QColor>
#include <QCoreApplication>

namespace velmar::gui {
namespace {

QColor At(const QImage& image, QPoint p) {
    return QColor(image.pixel(p));
}

class ScreenshotTest : public WindowTest {};

TEST_F(ScreenshotTest, PaintsFrameGuideLinesFillAndSelectionHairline) {
    PathObject* filled = AddRectangle(100, 500, 300, 600);
    filled->SetFillColor(0x0000FF); // red, in the document's colour order
    const QImage picture = CanvasPicture();
    picture.save(VELMAR_GUI_OUTPUT "/canvas.png");
    Window().grab().save(VELMAR_GUI_OUTPUT "/window.png");

    // Page frame: the left edge of the A4 page in grey RGB(100, 100, 100).
    const QPoint frameLeft = PixelOf(0, 421);
    EXPECT_EQ(At(picture, frameLeft), QColor(100, 100, 100));
    // The inside of the rectangle is filled red.
    EXPECT_EQ(At(picture, PixelOf(150, 550)), QColor(255, 0, 0));
    // The selected rectangle shows the blue hairline over its outline.
    EXPECT_EQ(At(picture, PixelOf(150, 600)), QColor(0, 0, 255));
    // A guide line starts at (0, 100) and rises 30° to the right: yellow where it runs.
    bool yellow = false;
    for (int x = 300; x < 304 && !yellow; ++x) {
        const int y = 100 + static_cast<int>(x / 1.7320508 + 0.5);
        for (int dy = -1; dy <= 1; ++dy)
            yellow = yellow || At(picture, {x, y + dy}) == QColor(255, 255, 0);
    }
    EXPECT_TRUE(yellow);
}

TEST_F(ScreenshotTest, ExampleDrawingShowsFrameGuideLinesFillAndSelection) {
    const std::string example = VELMAR_SOURCE_DIR "/examples/isobox.velMar";
    if (!platform::FileExists(example))
        GTEST_SKIP() << "no example drawing";
    Window().resize(1200, 950); // the default view puts the page origin at pixel row 800
    QCoreApplication::processEvents();
    ASSERT_TRUE(OpenFileByName(Doc(), example.c_str()));
    EXPECT_EQ(Window().windowTitle().toStdString(), example + " - Velmar");
    // The top face of the box ("oben", filled F0F0F0) around its centre (300, 430); select it.
    GraphicObject* top = Doc().FindByName("oben", false);
    ASSERT_NE(top, nullptr);
    Click(PixelOf(196.077, 430)); // its left corner, shared with no other face's edge there
    InvalidateCanvas(true);
    const QImage picture = CanvasPicture();
    picture.save(VELMAR_GUI_OUTPUT "/isobox.png");

    EXPECT_EQ(At(picture, PixelOf(0, 421)), QColor(100, 100, 100)); // page frame, left edge
    // An inverted handle mark at the selection box's top-left corner: black on white.
    EXPECT_EQ(At(picture, PixelOf(196.077, 490)), QColor(0, 0, 0));
    EXPECT_EQ(At(picture, PixelOf(300, 440)), QColor(240, 240, 240)); // the fill of the top face
    ASSERT_TRUE(top->IsSelected());
    // The blue hairline on the top face's upper right edge, halfway from (300, 490) to (403.9, 430).
    EXPECT_EQ(At(picture, PixelOf(351.96, 460)), QColor(0, 0, 255));
    // The guide line through (0, 100) rises 30° to the right.
    int yellow = 0;
    for (int x = 700; x < 720; ++x) {
        const int y = 100 + static_cast<int>(x / 1.7320508 + 0.5);
        for (int dy = -1; dy <= 1; ++dy)
            yellow += At(picture, {x, y + dy}) == QColor(255, 255, 0);
    }
    EXPECT_GT(yellow, 5);
}

} // namespace
} // namespace velmar::gui
