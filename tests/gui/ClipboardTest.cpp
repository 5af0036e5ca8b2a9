// Copy, cut and paste through the real clipboard, and the import of plain text.
#include "Fakes.h"
#include "WindowFixture.h"

#include "app/canvas/View.h"
#include "app/commands/CommandId.h"
#include "model/Group.h"
#include "nativeformat/PlainTextImport.h"
#include "text/TextObject.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace velmar::gui {
namespace {

class ClipboardTest : public WindowTest {};

// Other programs read the copy as SVG or PNG; the native text stays first and unchanged.
TEST_F(ClipboardTest, ACopyOffersSvgAndPngBesideTheNativeText) {
    AddRectangle(100, 500, 200, 550)->SetFillColor(0x0000FF);
    Command(ToInt(CommandId::Copy));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_FALSE(data->formats().isEmpty());
    EXPECT_EQ(data->formats().first(), "text/plain");
    EXPECT_TRUE(data->text().startsWith("Velmar Version 1.0\r\n"));
    const QByteArray svg = data->data("image/svg+xml");
    ASSERT_TRUE(svg.startsWith("<?xml")) << svg.left(80).toStdString();
    const QImage png = QImage::fromData(data->data("image/png"), "png");
    ASSERT_FALSE(png.isNull());
    // 100.25 points at two pixels for each screen pixel, and the margin.
    EXPECT_NEAR(png.width(), 100.25 * 2 * PixelsPerPoint + 20, 2);
    EXPECT_EQ(QColor(png.pixel(png.width() / 2, png.height() / 2)), QColor(255, 0, 0));

    // The SVG flavour is a picture an outside reader draws.
    std::string folder = testing::TempDir() + "velmar_clip_XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    std::ofstream(folder + "/copy.svg", std::ios::binary) << svg.toStdString();
    const std::string render = "rsvg-convert -o '" + folder + "/copy.png' '" + folder + "/copy.svg'";
    if (std::system("command -v rsvg-convert >/dev/null") == 0) {
        ASSERT_EQ(std::system(render.c_str()), 0);
        const QImage drawn(QString::fromStdString(folder + "/copy.png"));
        EXPECT_FALSE(drawn.isNull());
    }
    std::system(("rm -rf '" + folder + "'").c_str());
}

// What another program copied as SVG comes in through the SVG import; native text comes first.
TEST_F(ClipboardTest, APasteTakesAnSvgPictureWhenThereIsNoNativeText) {
    auto* data = new QMimeData;
    data->setData("image/svg+xml", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>"
                                   "<rect x='0' y='0' width='100' height='50' fill='red'/></svg>");
    QApplication::clipboard()->setMimeData(data);
    Command(ToInt(CommandId::Paste));
    EXPECT_GE(Doc().CountObjects(), 1u);
    ASSERT_EQ(Doc().Selection.Count(), 1u);
    Rect box;
    Doc().Selection[0]->GetBounds(box, false);
    EXPECT_NEAR(box.Width(), 75, 1); // 100 pixels of 96 dpi

    // A picture that cannot be read says where it came from and changes nothing.
    auto* broken = new QMimeData;
    broken->setData("image/svg+xml", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
    QApplication::clipboard()->setMimeData(broken);
    const u32 objects = Doc().CountObjects();
    AnsweringUi ui(0);
    platform::ScopedUi scope(ui);
    Command(ToInt(CommandId::Paste));
    EXPECT_EQ(Doc().CountObjects(), objects);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0],
              "Die SVG-Grafik aus der Zwischenablage konnte nicht gelesen werden. Die Datei ist kein "
              "lesbares XML.");
}

TEST_F(ClipboardTest, CopyAndPasteLayTheCopyOnTheOriginal) {
    PathObject* original = AddRectangle(100, 500, 150, 550);
    original->SetFillColor(0x123456);
    Command(ToInt(CommandId::Copy));
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("Velmar Version 1.0\r\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\nVelmarEnd\r\n"));

    Command(ToInt(CommandId::Paste));
    ASSERT_EQ(Doc().CountObjects(), 2u);
    ASSERT_EQ(Doc().Selection.Count(), 1u);
    auto* copy = static_cast<PathObject*>(Doc().Selection[0]);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->GetFillColor(), 0x123456u);
    Rect a, b;
    original->GetBounds(a, true);
    copy->GetBounds(b, true);
    EXPECT_EQ(a, b);
}

// The user has scrolled far away: the pasted copy would land out of sight, so the view follows it.
TEST_F(ClipboardTest, APasteOutsideTheViewScrollsItIntoSight) {
    AddRectangle(100, 500, 150, 550);
    Command(ToInt(CommandId::Copy));
    const double zoom = Doc().View.ZoomFactor;
    Doc().View.ViewMatrix.dx += 20000;
    UpdateInverseView(Doc());
    const QPoint before = PixelOf(125, 525);
    ASSERT_FALSE(Canvas().rect().contains(before));
    Command(ToInt(CommandId::Paste));
    EXPECT_TRUE(Canvas().rect().contains(PixelOf(125, 525)));
    EXPECT_EQ(Doc().View.ZoomFactor, zoom);
    // A paste that is in sight leaves the view where it is.
    const Matrix view = Doc().View.ViewMatrix;
    Command(ToInt(CommandId::Paste));
    EXPECT_EQ(Doc().View.ViewMatrix, view);
}

// A pasted path that reaches absurdly far (a file may hold 1e308) leaves the view on the drawing.
TEST_F(ClipboardTest, APasteReachingAbsurdlyFarLeavesTheView) {
    AddRectangle(100, 500, 150, 550);
    const Matrix view = Doc().View.ViewMatrix;
    QApplication::clipboard()->setText("Velmar Version 1.0\r\n\r\nPathObject p\r\nM\t0\t0\r\n"
                                       "L\t1e308\t0\r\nS\r\n\r\nVelmarEnd\r\n");
    Command(ToInt(CommandId::Paste));
    ASSERT_EQ(Doc().CountObjects(), 2u);
    EXPECT_EQ(Doc().View.ViewMatrix, view);
    EXPECT_TRUE(Canvas().rect().contains(PixelOf(125, 525)));
}

TEST_F(ClipboardTest, AcceleratorsCopyPasteAndDelete) {
    AddRectangle(100, 500, 150, 550);
    QApplication::clipboard()->clear();
    Canvas().setFocus();
    QTest::keyClick(&Canvas(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Velmar Version"));
    QTest::keyClick(&Canvas(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Doc().CountObjects(), 2u);
    QTest::keyClick(&Canvas(), Qt::Key_Delete);
    EXPECT_EQ(Doc().CountObjects(), 1u);
}

TEST_F(ClipboardTest, CutLeavesTheTextAndAnEmptySelection) {
    AddRectangle(100, 500, 150, 550);
    Command(ToInt(CommandId::Cut));
    EXPECT_EQ(Doc().CountObjects(), 0u);
    EXPECT_EQ(Doc().Selection.Count(), 0u);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Velmar Version"));
}

TEST_F(ClipboardTest, PlainTextBecomesTextObjectsInAGroup) {
    AnsweringUi yes(platform::kIdYes);
    platform::ScopedUi scoped(yes);
    QApplication::clipboard()->setText("alpha\n\ngamma ä\n");
    Command(ToInt(CommandId::Paste));
    ASSERT_EQ(yes.texts.size(), 1u);
    EXPECT_EQ(yes.texts[0], "Möchten Sie ein automatisch generiertes Textobjekte einfügen?");
    ASSERT_EQ(Doc().Selection.Count(), 1u);
    auto* group = static_cast<Group*>(Doc().Selection[0]);
    ASSERT_EQ(group->Kind(), ObjectKind::Group);
    EXPECT_EQ(group->GetName(), "importierter Text");
    ASSERT_EQ(group->ChildCount(), 2u);
    auto* alpha = static_cast<TextObject*>(group->ChildAt(0));
    auto* gamma = static_cast<TextObject*>(group->ChildAt(1));
    EXPECT_EQ(alpha->GetText(), "alpha");
    EXPECT_EQ(gamma->GetText(), "gamma ä");
    EXPECT_EQ(alpha->GetPosition(), (Point{20, 810}));
    EXPECT_EQ(gamma->GetPosition(), (Point{20, 790}));
    EXPECT_EQ(alpha->GetSize(), 10.0);
}

TEST_F(ClipboardTest, RefusedImportAndLongTextsAsk) {
    AnsweringUi no(platform::kIdNo);
    platform::ScopedUi scoped(no);
    QApplication::clipboard()->setText("just words");
    Command(ToInt(CommandId::Paste));
    EXPECT_EQ(Doc().CountObjects(), 0u);

    // 250 lines ask after lines 100 and 200; "no" at the first keeps the 101 lines prepared.
    QString lines;
    for (int i = 0; i < 250; ++i)
        lines += QString("line %1\n").arg(i);
    AnsweringUi yesThenNo({platform::kIdYes, platform::kIdNo});
    String native;
    {
        platform::ScopedUi inner(yesThenNo);
        ASSERT_TRUE(ImportPlainText(lines.toStdString(), native));
    }
    ASSERT_EQ(yesThenNo.texts.size(), 2u);
    EXPECT_NE(yesThenNo.texts[1].find("Es wurden 100 Zeilen"), std::string::npos);
    int texts = 0;
    for (int at = native.Find("\nText F "); at >= 0; at = native.Find("\nText F ", at + 1))
        ++texts;
    EXPECT_EQ(texts, 101);
}

} // namespace
} // namespace velmar::gui
