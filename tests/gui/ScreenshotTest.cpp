// The painted canvas: page frame, guide lines, fills and the selection hairline where they belong.
#include "WindowFixture.h"

#include "app/View.h"

#include <QColor>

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

} // namespace
} // namespace velmar::gui
