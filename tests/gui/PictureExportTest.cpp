// The drawing written as a picture as it looks (true pen widths and dashes, as an outside SVG
// renderer shows the drawing's own SVG export): its size for a resolution or a side, the area it
// shows, its background and its recorded resolution.
#include "qt/paint/PictureExport.h"

#include "model/Document.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "nativeformat/NativeReader.h"
#include "output/SvgExport.h"
#include "text/TextObject.h"

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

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

// The root mean square of the channel differences (0 .. 1) where the pictures overlap, ours moved
// by its margin.
double RootMeanSquare(const QImage& ours, const QImage& theirs, int margin) {
    const int width = std::min(ours.width() - 2 * margin, theirs.width());
    const int height = std::min(ours.height() - 2 * margin, theirs.height());
    double sum = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb a = ours.pixel(x + margin, y + margin), b = theirs.pixel(x, y);
            for (const int shift : {16, 8, 0}) {
                const double d =
                    (static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) / 255.0;
                sum += d * d;
            }
        }
    return std::sqrt(sum / (3.0 * width * height));
}

QImage RenderedByRsvg(Document& document, const std::string& name) {
    String svg;
    BuildSvg(document, svg);
    const std::string path = std::string(VELMAR_GUI_OUTPUT) + "/" + name + ".svg";
    std::ofstream(path, std::ios::binary).write(svg.CStr(), svg.Length());
    // The SVG counts 96 pixels to the inch, as the picture does by default.
    const std::string command = "rsvg-convert -b white -o '" + path + ".png' '" + path + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    return QImage(QString::fromStdString(path + ".png")).convertToFormat(QImage::Format_RGB32);
}

// The SVG's texts are laid out by the outside renderer from the font; the picture draws the glyph
// outlines where the drawing places them, as the screen does. The comparison leaves them out.
void LeaveOutTexts(Group& group) {
    group.DestroyChildrenIf([](GraphicObject* child) { return child->Kind() == ObjectKind::Text; });
    for (u32 i = 0; i < group.ChildCount(); ++i)
        if (auto* inner = As<Group>(*group.ChildAt(i)))
            LeaveOutTexts(*inner);
}

// Pens thinner than a pixel, solid and dashed, slanted and straight, over a fill.
void AddThinLines(Document& document) {
    auto* back = new PathObject;
    back->MoveTo(0, 0);
    back->LineTo(200, 0);
    back->LineTo(200, 120);
    back->LineTo(0, 120);
    back->ClosePath();
    back->SetFillColor(0xC0E0F0);
    back->SetStroke(false);
    document.CurrentLayer()->Insert(back, &document, false, 0, -1, 0);
    for (int i = 0; i < 30; ++i) {
        auto* line = new PathObject;
        line->MoveTo(5 + 6.3 * i, 5);
        line->LineTo(5 + 6.3 * i + (i % 3) * 20, 115);
        line->SetFill(false);
        line->SetPenWidth(i % 2 ? 0.25 : 0.5);
        if (i % 4 == 1)
            line->SetDashPattern(0x0203);
        document.CurrentLayer()->Insert(line, &document, false, 0, -1, 0);
    }
}

TEST(PictureExport, LooksAsAnOutsideRendererShowsItsSvg) {
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert is not installed";
    for (const std::string name : {"isobox", "label", "layers", "thin lines"}) {
        SCOPED_TRACE(name);
        Document document;
        if (name == "thin lines") {
            AddThinLines(document);
        } else {
            std::ifstream file(std::string(VELMAR_SOURCE_DIR) + "/examples/" + name + ".velMar",
                               std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            ASSERT_TRUE(LoadNativeText(document, text.str()));
        }
        LeaveOutTexts(document);
        // The layout centres the drawing in whole pixels; the SVG starts at its bounds.
        Rect box;
        ASSERT_TRUE(PictureBox(document, PictureArea::Drawing, box));
        const double scale = 96.0 / 72;
        PictureLayout layout;
        layout.width = static_cast<int>(std::ceil(box.Width() * scale)) + 2 * kPictureMarginPixels;
        layout.height = static_cast<int>(std::ceil(box.Height() * scale)) + 2 * kPictureMarginPixels;
        layout.view = {scale,
                       0,
                       0,
                       -scale,
                       kPictureMarginPixels - box.left * scale,
                       kPictureMarginPixels + box.top * scale};
        std::string png;
        ASSERT_TRUE(RenderPicture(document, layout, {}, png));
        const QImage ours =
            QImage::fromData(QByteArray::fromStdString(png), "png").convertToFormat(QImage::Format_RGB32);
        const QImage theirs = RenderedByRsvg(document, "picture-" + name);
        ASSERT_FALSE(theirs.isNull());
        EXPECT_LT(RootMeanSquare(ours, theirs, kPictureMarginPixels), 0.05);
    }
}

} // namespace
} // namespace velmar::platform
