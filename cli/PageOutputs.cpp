// The picture and print outputs of velmar-cli, with the Qt application they need made on demand
// (offscreen when there is no display).
#include "cli/PageOutputs.h"

#include "model/Document.h"
#include "platform/Files.h"
#include "platform/Ui.h"
#include "platform/WriteReport.h"
#include "platform/qt/PdfExport.h"
#include "platform/qt/PictureExport.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace velmar::cli {

namespace {

// Qt's own notices (missing runtime folder and the like) are not the tool's messages.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "velmar-cli: %s\n", text.toLocal8Bit().constData());
}

void EnsureGuiApplication() {
    if (QGuiApplication::instance())
        return;
    qInstallMessageHandler(QuietQtMessages);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "velmar-cli";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
    // Qt takes the number format from the desktop; the engine's texts need the decimal point.
    std::setlocale(LC_NUMERIC, "C");
}

// Replaces path with the bytes in one step; false after a message.
bool WriteOut(const std::string& path, const std::string& bytes) {
    const platform::WriteResult written = platform::WriteWholeFile(path, bytes);
    if (!written)
        platform::ReportWriteFailure(path.c_str(), written, "%s konnte nicht zum Schreiben geöffnet werden.");
    return static_cast<bool>(written);
}

} // namespace

bool WritePicture(Document& doc, const std::string& path) {
    EnsureGuiApplication();
    Rect bounds;
    doc.GetBounds(bounds, true);
    if (bounds.right < bounds.left || bounds.top < bounds.bottom) {
        ShowMessage("Die Zeichnung ist leer; es gibt kein Bild zu schreiben.");
        return false;
    }
    int width = 0, height = 0;
    if (!platform::DrawingPictureSize(doc, width, height)) {
        ShowMessage("Die Zeichnung ist zu groß für ein Bild (höchstens %d Pixel je Seite).",
                    platform::kLargestPictureSide);
        return false;
    }
    std::string png;
    if (!platform::RenderDrawingPicture(doc, png)) {
        ShowMessage("Das Bild der Zeichnung konnte nicht erzeugt werden.");
        return false;
    }
    return WriteOut(path, png);
}

bool WritePdf(Document& doc, const std::string& path) {
    EnsureGuiApplication();
    std::string pdf;
    if (!platform::RenderDrawingPdf(doc, pdf)) {
        ShowMessage("Die PDF-Datei der Zeichnung konnte nicht erzeugt werden.");
        return false;
    }
    return WriteOut(path, pdf);
}

} // namespace velmar::cli
