// The PDF document of a drawing: the page layout, the visible layers through the device
// rendering (real text, true pen widths), and the file write.
#include "output/PdfDocument.h"

#include "model/Document.h"
#include "model/Layer.h"
#include "output/DeviceRenderer.h"
#include "output/ExportName.h"
#include "output/RenderState.h"
#include "platform/Files.h"
#include "platform/PdfSurface.h"
#include "platform/Ui.h"
#include "platform/WriteReport.h"

#include <algorithm>
#include <cmath>

namespace velmar {

namespace {

constexpr double kPointsPerMillimetreOfPaper = 72.0 / 25.4;
// The largest page side PDF viewers open (200 inches).
constexpr double kPdfLargestPageSide = 14400;

struct PaperSize {
    double width, height; // points, portrait
};

PaperSize PaperOf(PdfPage page) {
    switch (page) {
    case PdfPage::A4:
        return {210 * kPointsPerMillimetreOfPaper, 297 * kPointsPerMillimetreOfPaper};
    case PdfPage::A3:
        return {297 * kPointsPerMillimetreOfPaper, 420 * kPointsPerMillimetreOfPaper};
    case PdfPage::Letter:
        return {612, 792};
    case PdfPage::Drawing:
        break;
    }
    return {0, 0};
}

// The drawing with bounds b centred on the paper, shrunk where it does not fit within the margins.
PdfLayout LayOutOnPaper(const Rect& b, PaperSize paper) {
    const double u = LogicalUnitsPerPoint;
    PdfLayout layout;
    layout.width = paper.width;
    layout.height = paper.height;
    const double room = std::min((paper.width - 2 * kPdfMargin) / std::max(b.Width(), 1e-9),
                                 (paper.height - 2 * kPdfMargin) / std::max(b.Height(), 1e-9));
    const double scale = std::min(1.0, room);
    layout.pointsPerUnit = scale / u;
    // The drawing's centre at the page's centre, in units of the shrunk device context.
    const Point centre = b.Centre();
    const double cx = paper.width / 2 / scale, cy = paper.height / 2 / scale;
    layout.matrix = Matrix{u, 0, 0, -u, u * (cx - centre.x), u * (cy + centre.y)};
    return layout;
}

} // namespace

bool PdfPageOfWord(const std::string& word, PdfPage& page) {
    static const struct {
        const char* word;
        PdfPage page;
    } kWords[] = {
        {"drawing", PdfPage::Drawing}, {"a4", PdfPage::A4}, {"a3", PdfPage::A3}, {"letter", PdfPage::Letter}};
    for (const auto& entry : kWords)
        if (word == entry.word) {
            page = entry.page;
            return true;
        }
    return false;
}

bool VisibleBounds(Document& document, Rect& bounds) {
    bounds = kEmptyBounds;
    for (u32 i = 0; i < document.LayerCount(); ++i) {
        Layer* layer = document.LayerAt(i);
        Rect box = kEmptyBounds;
        if (layer && !layer->IsHidden() && layer->GetBounds(box, true))
            bounds.Include(box);
    }
    bounds = ClampedExtent(bounds); // a far object must not make the page infinite
    // Written so that bounds that are not numbers have no extent either.
    return bounds.left <= bounds.right && bounds.bottom <= bounds.top && std::isfinite(bounds.Width()) &&
           std::isfinite(bounds.Height());
}

PdfLayout LayOutPdfPage(const Rect& b, PdfPage page) {
    const double u = LogicalUnitsPerPoint;
    PdfLayout layout;
    if (page == PdfPage::Drawing) {
        // Whole points: the page boxes of a PDF writer count in them.
        const double width = std::ceil(b.Width() + 2 * kPdfMargin);
        const double height = std::ceil(b.Height() + 2 * kPdfMargin);
        if (std::max(width, height) > kPdfLargestPageSide) {
            // Beyond what PDF viewers open: the drawing shrunk onto the largest page of its shape.
            const double s = (kPdfLargestPageSide - 2 * kPdfMargin) / std::max(b.Width(), b.Height());
            const auto side = [&](double length) {
                return std::min(kPdfLargestPageSide, std::ceil(length * s + 2 * kPdfMargin));
            };
            return LayOutOnPaper(b, {side(b.Width()), side(b.Height())});
        }
        layout.width = width;
        layout.height = height;
        layout.matrix = Matrix{u, 0, 0, -u, u * (kPdfMargin - b.left), u * (kPdfMargin + b.top)};
        return layout;
    }
    PaperSize paper = PaperOf(page);
    if (b.Width() > b.Height())
        std::swap(paper.width, paper.height);
    return LayOutOnPaper(b, paper);
}

std::string PdfTitle(const Document& document) {
    std::string name(document.FileName.View());
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name.empty() ? "Neue Graphic" : name;
}

bool BuildPdf(Document& document, PdfPage page, std::string& pdf) {
    Rect bounds;
    if (!VisibleBounds(document, bounds)) {
        ShowMessage("Die Zeichnung ist leer; es gibt keine Seite zu schreiben.");
        return false;
    }
    const PdfLayout layout = LayOutPdfPage(bounds, page);
    platform::PdfPageSetup setup;
    setup.width = layout.width;
    setup.height = layout.height;
    setup.pointsPerUnit = layout.pointsPerUnit;
    setup.title = PdfTitle(document);
    setup.creator = "Velmar " VELMAR_VERSION;
    const bool made = platform::CurrentPdfSurface().PaintPage(
        setup,
        [&](platform::DeviceContext& dc) {
            DeviceRenderer renderer(dc);
            for (u32 i = 0; i < document.LayerCount(); ++i)
                if (Layer* layer = document.LayerAt(i); layer && !layer->IsHidden())
                    renderer.Render(*layer, layout.matrix);
        },
        pdf);
    if (!made || pdf.empty()) {
        ShowMessage("Die PDF-Datei der Zeichnung konnte nicht erzeugt werden.");
        return false;
    }
    return true;
}

bool WritePdfFile(Document& document, PdfPage page, const char* path) {
    std::string pdf;
    if (!BuildPdf(document, page, pdf))
        return false;
    const platform::WriteResult written = platform::WriteWholeFile(path, pdf);
    if (!written)
        platform::ReportWriteFailure(path, written, "%s konnte nicht zum Schreiben geöffnet werden.");
    return static_cast<bool>(written);
}

String PdfExportName(const Document& document) {
    if (document.FileName.IsEmpty())
        return String("Grafik.pdf");
    String name = ProposedExportName(document.FileName, "pdf");
    if (name.View() == document.FileName.View())
        name.Append(".pdf");
    return name;
}

} // namespace velmar
