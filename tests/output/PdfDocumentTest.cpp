// The PDF page of a drawing: its size and placement for each page choice, and what of the drawing
// reaches the page (visible layers, no hotspot frames), through a surface that records.
#include "output/PdfDocument.h"

#include "model/Document.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "platform/PdfSurface.h"
#include "tests/app/RecordingDeviceContext.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

using test::RecordingDeviceContext;

class RecordingPdfSurface : public platform::PdfSurface {
public:
    bool PaintPage(const platform::PdfPageSetup& page,
                   const std::function<void(platform::DeviceContext&)>& draw, std::string& pdf) override {
        setup = page;
        draw(dc);
        pdf = "%PDF";
        return true;
    }
    platform::PdfPageSetup setup;
    RecordingDeviceContext dc;
};

class PdfDocumentTest : public testing::Test {
protected:
    void SetUp() override { platform::SetPdfSurface(&surface); }
    void TearDown() override { platform::SetPdfSurface(nullptr); }

    static PathObject* Line(double x1, double y1, double x2, double y2) {
        auto* path = new PathObject;
        path->MoveTo(x1, y1);
        path->LineTo(x2, y2);
        path->SetPenWidth(0);
        return path;
    }
    Point Placed(const PdfLayout& layout, Point p) const {
        const Matrix& m = layout.matrix;
        return {(m.m11 * p.x + m.m21 * p.y + m.dx) * layout.pointsPerUnit,
                (m.m12 * p.x + m.m22 * p.y + m.dy) * layout.pointsPerUnit};
    }

    RecordingPdfSurface surface;
};

TEST_F(PdfDocumentTest, TheDrawingPageHasAMarginOfTenPoints) {
    const PdfLayout layout = LayOutPdfPage(Rect{100, 500, 300, 400}, PdfPage::Drawing);
    EXPECT_EQ(layout.width, 220);
    EXPECT_EQ(layout.height, 120);
    EXPECT_DOUBLE_EQ(layout.pointsPerUnit, 1.0 / 20);
    const Point topLeft = Placed(layout, {100, 500});
    EXPECT_NEAR(topLeft.x, 10, 1e-9);
    EXPECT_NEAR(topLeft.y, 10, 1e-9);
}

// Viewers open pages up to 200 inches a side: a larger drawing, up to the far coordinates a file
// may hold, is shrunk onto the largest page of its shape.
TEST_F(PdfDocumentTest, ADrawingBeyondTheLargestPageIsShrunkOntoIt) {
    for (const Rect& far : {Rect{0, 400, 30000, 0}, Rect{-1e9, 1e9, 1e9, -1e9}}) {
        const PdfLayout layout = LayOutPdfPage(far, PdfPage::Drawing);
        EXPECT_LE(std::max(layout.width, layout.height), 14400);
        EXPECT_GT(std::min(layout.width, layout.height), 0);
        EXPECT_NEAR(Placed(layout, {far.left, (far.top + far.bottom) / 2}).x, 10, 1e-3);
        EXPECT_NEAR(Placed(layout, {far.right, (far.top + far.bottom) / 2}).x, layout.width - 10, 1e-3);
    }
}

TEST_F(PdfDocumentTest, APaperPageCentresAndShrinksOnlyWhatIsTooLarge) {
    // Small and upright: true size, centred on the upright page.
    const PdfLayout small = LayOutPdfPage(Rect{0, 200, 100, 0}, PdfPage::Letter);
    EXPECT_EQ(small.width, 612);
    EXPECT_EQ(small.height, 792);
    EXPECT_DOUBLE_EQ(small.pointsPerUnit, 1.0 / 20);
    EXPECT_NEAR(Placed(small, {50, 100}).x, 306, 1e-9);
    EXPECT_NEAR(Placed(small, {50, 100}).y, 396, 1e-9);
    // Wide and larger than landscape A4: shrunk until its width fits within the margins.
    const PdfLayout wide = LayOutPdfPage(Rect{0, 400, 2000, 0}, PdfPage::A4);
    EXPECT_GT(wide.width, wide.height);
    EXPECT_NEAR(Placed(wide, {0, 200}).x, 10, 1e-9);
    EXPECT_NEAR(Placed(wide, {2000, 200}).x, wide.width - 10, 1e-9);
}

TEST_F(PdfDocumentTest, HiddenLayersAndHotspotsLeaveNoMark) {
    Document document;
    document.FileName.Assign("/home/a/Pläne/Plan.v2.velMar");
    document.CurrentLayer()->Insert(Line(0, 0, 100, 0), &document, false, 0, -1, 0);
    auto* hotspot = new Hotspot;
    hotspot->SetArea(0, 50, 50, 0);
    document.CurrentLayer()->Insert(hotspot, &document, false, 0, -1, 0);
    Layer* hidden = document.NewLayer("verborgen", "EVP");
    hidden->Insert(Line(0, 0, 5000, 5000), &document, false, 0, -1, 0);
    hidden->SetHidden(true);
    std::string pdf;
    ASSERT_TRUE(BuildPdf(document, PdfPage::Drawing, pdf));
    EXPECT_EQ(surface.dc.Count("stroke"), 0);
    EXPECT_EQ(surface.dc.Count("path stroke"), 1);
    // The page holds the visible line only (the hidden one would make it 5000 points wide).
    EXPECT_LT(surface.setup.width, 200);
    EXPECT_EQ(surface.setup.title, "Plan.v2");
    EXPECT_EQ(surface.setup.creator, "Velmar " VELMAR_VERSION);

    Document empty;
    EXPECT_FALSE(BuildPdf(empty, PdfPage::A4, pdf));
}

} // namespace
} // namespace velmar
