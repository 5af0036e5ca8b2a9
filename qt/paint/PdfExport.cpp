// A printer whose pages go into a PDF document in a memory buffer (Qt's PDF writer, no print
// system), driven by the print command's own page drawing.
#include "qt/paint/PdfExport.h"

#include "app/commands/PrintCommands.h"
#include "platform/Printer.h"
#include "qt/paint/QtDeviceContext.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace velmar::platform {

namespace {

constexpr int kPdfResolution = 1200;

class MemoryPdfPrinter : public Printer {
public:
    explicit MemoryPdfPrinter(QBuffer& buffer) : buffer_(buffer) {}
    std::string Description() override { return "PDF\r\n"; }
    // Nothing to choose: the page size and resolution are fixed in PrintPage, so no dialog
    // appears.
    void Choose() override {}
    bool PrintPage(const std::string& title,
                   const std::function<void(DeviceContext& dc, const PageGeometry& page)>& draw) override {
        // Declared before the painter so that it outlives it on every return path.
        QPdfWriter writer(&buffer_);
        writer.setTitle(QString::fromStdString(title));
        writer.setResolution(kPdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        // Only the size is passed on: the painter's origin already lies at the top left corner
        // inside the margins.
        const QRect area = writer.pageLayout().paintRectPixels(writer.resolution());
        PageGeometry page;
        page.width = area.width();
        page.height = area.height();
        page.dpiX = std::max(1, writer.logicalDpiX());
        page.dpiY = std::max(1, writer.logicalDpiY());
        // The writer is not a QImage, so the context makes no raster target and the traces reach
        // the PDF as paths, not pixels.
        QtDeviceContext dc(painter);
        draw(dc, page);
        return painter.end();
    }

private:
    QBuffer& buffer_;
};

} // namespace

bool RenderDrawingPdf(Document& document, std::string& pdf) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MemoryPdfPrinter printer(buffer);
    // An empty buffer counts as a failure even when the print command reports success; pdf keeps
    // its old contents in both cases.
    if (!PrintDocument(document, printer) || buffer.data().isEmpty())
        return false;
    pdf.assign(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
    return true;
}

} // namespace velmar::platform
