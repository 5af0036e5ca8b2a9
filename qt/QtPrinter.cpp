// The printer setup held for the program run and one-page printing through QPainter.
#include "qt/QtPrinter.h"

#include "qt/paint/QtDeviceContext.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace velmar::platform {

QtPrinter::QtPrinter(QWidget* owner) : owner_(owner) {}
// Defined here, where QPrinter is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
QtPrinter::~QtPrinter() = default;

// Every method works on this one object, so what Choose sets holds for later pages.
QPrinter& QtPrinter::Device() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

// An empty text means there is nothing to print to: no file name for PDF, no printer name
// otherwise. PrintPage relies on that.
std::string QtPrinter::Description() {
    QPrinter& printer = Device();
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName().isEmpty() ? std::string()
                                                  : "PDF\r\n" + printer.outputFileName().toStdString();
    if (printer.printerName().isEmpty())
        return {};
    return printer.printerName().toStdString() + "\r\n" + "CUPS";
}

void QtPrinter::Choose() {
    QPrintDialog dialog(&Device(), owner_);
    dialog.setWindowTitle("Drucker");
    // The result is not needed, as the dialog writes an accepted choice into Device() itself.
    dialog.exec();
}

bool QtPrinter::PrintPage(const std::string& title,
                          const std::function<void(DeviceContext& dc, const PageGeometry& page)>& draw) {
    QPrinter& printer = Device();
    if (Description().empty())
        return false;
    printer.setDocName(QString::fromStdString(title));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    PageGeometry page;
    page.width = area.width();
    page.height = area.height();
    // At least 1, so that drawing code can divide by it.
    page.dpiX = std::max(1, printer.logicalDpiX());
    page.dpiY = std::max(1, printer.logicalDpiY());
    QtDeviceContext dc(painter);
    // Must lie between begin() and end(), the span in which the painter has a page.
    draw(dc, page);
    return painter.end();
}

} // namespace velmar::platform
