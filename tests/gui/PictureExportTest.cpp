// The drawing written as a picture as it looks: true pen widths and dashes, as an outside SVG
// renderer shows the drawing's own SVG export.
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
    // The SVG counts 96 pixels to the inch; the picture has PixelsPerPoint pixels to the point.
    const std::string command = "rsvg-convert -b white -z " + std::to_string(PixelsPerPoint * 72 / 96) +
                                " -o '" + path + ".png' '" + path + "'";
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
        std::string png;
        ASSERT_TRUE(RenderDrawingPicture(document, png));
        const QImage ours =
            QImage::fromData(QByteArray::fromStdString(png), "png").convertToFormat(QImage::Format_RGB32);
        const QImage theirs = RenderedByRsvg(document, "picture-" + name);
        ASSERT_FALSE(theirs.isNull());
        EXPECT_LT(RootMeanSquare(ours, theirs, PictureOptions{}.margin), 0.05);
    }
}

} // namespace
} // namespace velmar::platform
