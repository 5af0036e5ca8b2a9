// The drawing written as a picture with the screen drawing.
#include "qt/paint/PictureExport.h"

#include "model/Document.h"
#include "model/Layer.h"
#include "model/PathObject.h"

#include <QImage>
#include <gtest/gtest.h>

namespace velmar::platform {
namespace {

TEST(PictureExport, DrawingBoundsWithMarginOnWhite) {
    Document document;
    auto* path = new PathObject;
    path->MoveTo(0, 0);
    path->LineTo(0, 100);
    path->LineTo(100, 100);
    path->LineTo(100, 0);
    path->ClosePath();
    path->SetFillColor(0x0000FF); // red
    document.CurrentLayer()->Insert(path, &document, false, 0, -1, 0);
    std::string png;
    ASSERT_TRUE(RenderDrawingPicture(document, png));
    const QImage picture = QImage::fromData(QByteArray::fromStdString(png), "png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_NEAR(picture.width(), 100.25 * PixelsPerPoint + 20, 2);
    EXPECT_EQ(QColor(picture.pixel(2, 2)), QColor(Qt::white));
    EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)), QColor(255, 0, 0));

    Document empty;
    EXPECT_FALSE(RenderDrawingPicture(empty, png));
}

} // namespace
} // namespace velmar::platform
