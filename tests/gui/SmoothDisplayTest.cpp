// "Kantenglättung" in the settings dialog: smooth edges when on, the whole pixels of before when off.
#include "WindowFixture.h"

#include "app/commands/CommandId.h"
#include "model/Selection.h"
#include "qt/QtDialogControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

namespace velmar::gui {
namespace {

constexpr int kSmoothBox = 1036, kIsoLinesBox = 1033;

class SmoothDisplayTest : public WindowTest {
protected:
    // Runs "Einstellungen..." and sets the check boxes; returns whether smoothing was checked
    // when the dialog opened.
    bool Settings(bool smooth) {
        bool wasChecked = false;
        std::string text;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            platform::QtDialogControls controls(dialog);
            wasChecked = controls.IsChecked(kSmoothBox);
            text = qobject_cast<QCheckBox*>(controls.Find(kSmoothBox))->text().toStdString();
            controls.SetChecked(kSmoothBox, smooth);
            controls.SetChecked(kIsoLinesBox, false);
            qobject_cast<QPushButton*>(controls.Find(1))->click();
        });
        Command(ToInt(CommandId::Settings));
        EXPECT_EQ(text, "Kantenglättung");
        return wasChecked;
    }
    // Greys strictly between the fill and the white canvas in the rows of a diamond's edge.
    int RimGreys(const QImage& picture) {
        int greys = 0;
        const QPoint top = PixelOf(300, 600), right = PixelOf(400, 500);
        for (int y = top.y() + 2; y < right.y() - 2; ++y)
            for (int x = top.x(); x <= right.x(); ++x) {
                const QRgb p = picture.pixel(x, y);
                greys += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 0xAA && qRed(p) < 0xFF;
            }
        return greys;
    }
};

TEST_F(SmoothDisplayTest, OnByDefaultSmoothWhenCheckedAndTheWholePixelsOfBeforeWhenNot) {
    EXPECT_EQ(DisplayOptions{}.SmoothDisplay, 1); // a fresh start smooths
    // A grey diamond without outline: its edges run diagonally.
    auto* diamond = new PathObject;
    diamond->MoveTo(300, 400);
    diamond->LineTo(400, 500);
    diamond->LineTo(300, 600);
    diamond->LineTo(200, 500);
    diamond->ClosePath();
    diamond->SetStroke(false);
    Doc().AddObject(diamond);
    Deselect(Doc(), nullptr);

    EXPECT_FALSE(Settings(false)); // the tests start with whole pixels
    const QImage aliased = CanvasPicture();
    EXPECT_EQ(RimGreys(aliased), 0);

    EXPECT_FALSE(Settings(true));
    EXPECT_EQ(Doc().Display.SmoothDisplay, 1);
    const QImage smooth = CanvasPicture();
    EXPECT_GT(RimGreys(smooth), 80); // at 50 % the edge is about 62 pixels high
    EXPECT_EQ(smooth.pixel(PixelOf(300, 500)), aliased.pixel(PixelOf(300, 500)));

    EXPECT_TRUE(Settings(false));
    EXPECT_EQ(CanvasPicture(), aliased);
}

} // namespace
} // namespace velmar::gui
