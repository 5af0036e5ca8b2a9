// The picture and print outputs of velmar-cli, with the Qt application they need made on demand
// (offscreen when there is no display).
#include "cli/PageOutputs.h"

#include "app/PrintCommands.h"
#include "model/Document.h"
#include "platform/Ui.h"
#include "platform/qt/PictureExport.h"
#include "platform/qt/QtPrinter.h"

#include <QGuiApplication>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// Writes through a temporary file beside path that replaces path only when the writer succeeded.
template <typename Writer> bool WriteReplacing(const std::string& path, Writer&& write) {
    const std::string temporary = path + ".velmar-cli.tmp";
    if (write(temporary) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temporary.c_str());
    ShowMessage("%s konnte nicht zum Schreiben geöffnet werden.", path.c_str());
    return false;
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
    return WriteReplacing(
        path, [&doc](const std::string& file) { return platform::WriteDrawingPicture(doc, file.c_str()); });
}

bool WritePdf(Document& doc, const std::string& path) {
    EnsureGuiApplication();
    return WriteReplacing(path, [&doc](const std::string& file) {
        platform::QtPrinter printer(nullptr);
        printer.Device().setOutputFormat(QPrinter::PdfFormat);
        printer.Device().setOutputFileName(QString::fromStdString(file));
        return PrintDocument(doc, printer) && std::filesystem::exists(file);
    });
}

} // namespace velmar::cli
