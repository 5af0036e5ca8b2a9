// The drawing written as a picture with the screen drawing: its size for a resolution or a side,
// the area it shows, its background and its recorded resolution.
#include "qt/paint/PictureExport.h"

#include "model/Document.h"
#include "model/Layer.h"
#include "model/PathObject.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace velmar::platform {
namespace {

class PictureExportTest : public testing::Test {
protected:
    void SetUp() override {
        auto* path = new PathObject;
        path->MoveTo(0, 0);
        path->LineTo(0, 100);
        path->LineTo(100, 100);
        path->LineTo(100, 0);
        path->ClosePath();
        path->SetFillColor(0x0000FF); // red
        document.CurrentLayer()->Insert(path, &document, false, 0, -1, 0);
    }
    QImage Picture(const PictureOptions& options) {
        std::string png;
        EXPECT_TRUE(RenderDrawingPicture(document, options, png));
        return QImage::fromData(QByteArray::fromStdString(png), "png");
    }

    Document document;
};

TEST_F(PictureExportTest, DrawingBoundsWithMarginOnWhiteAtNinetySixDpi) {
    const QImage picture = Picture({});
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), std::ceil(100.25 * 96 / 72) + 20);
    EXPECT_EQ(QColor(picture.pixel(2, 2)), QColor(Qt::white));
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)), QColor(255, 0, 0));
    EXPECT_EQ(picture.dotsPerMeterX(), std::lround(96 / 0.0254));

    Document empty;
    std::string png;
    EXPECT_FALSE(RenderDrawingPicture(empty, {}, png));
}

TEST_F(PictureExportTest, ResolutionOrOneSideGivesTheSize) {
    PictureOptions options;
    options.dpi = 300;
    QImage picture = Picture(options);
    EXPECT_EQ(picture.width(), std::ceil(100.25 * 300 / 72) + 20);
    EXPECT_EQ(picture.dotsPerMeterX(), std::lround(300 / 0.0254));
    EXPECT_EQ(picture.dotsPerMeterY(), picture.dotsPerMeterX());
    options = {};
    options.height = 220;
    picture = Picture(options);
    EXPECT_EQ(picture.height(), 220);
    EXPECT_NEAR(picture.width(), 220, 1);
    // 200 pixels for 100.25 points.
    EXPECT_NEAR(picture.dotsPerMeterX(), 200 / 100.25 * 72 / 0.0254, 2);
}

TEST_F(PictureExportTest, TheAreaOfThePageHasThePagesAspect) {
    PictureOptions options;
    options.area = PictureArea::Page;
    options.dpi = 72;
    const QImage picture = Picture(options);
    EXPECT_EQ(picture.width(), 595);
    EXPECT_EQ(picture.height(), 842);
    // The square sits at the page's lower-left corner.
    EXPECT_EQ(QColor(picture.pixel(50, 842 - 50)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(picture.pixel(300, 300)), QColor(Qt::white));
}

TEST_F(PictureExportTest, BackgroundColourOrTransparency) {
    PictureOptions options;
    options.background = 0xFF0000; // blue
    QImage picture = Picture(options);
    EXPECT_EQ(QColor(picture.pixel(2, 2)), QColor(0, 0, 255));
    options.transparent = true;
    picture = Picture(options);
    ASSERT_TRUE(picture.hasAlphaChannel());
    EXPECT_EQ(qAlpha(picture.pixel(2, 2)), 0);
    const QRgb inside = picture.pixel(picture.width() / 2, picture.height() / 2);
    EXPECT_EQ(qAlpha(inside), 255);
    EXPECT_EQ(QColor(inside).rgb(), QColor(255, 0, 0).rgb());
}

} // namespace
} // namespace velmar::platform
