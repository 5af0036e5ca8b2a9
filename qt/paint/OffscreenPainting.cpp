// One offscreen QGuiApplication for the process, Qt's own notices kept off standard error.
#include "qt/paint/OffscreenPainting.h"

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <memory>

namespace velmar::platform {

namespace {

// Qt's notices (missing runtime folder and the like) are not the tool's messages; failures are.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "velmar-cli: %s\n", text.toLocal8Bit().constData());
}

} // namespace

void EnsureOffscreenPainting() {
    if (QGuiApplication::instance())
        return;
    qInstallMessageHandler(QuietQtMessages);
    static int argc = 3;
    static char name[] = "velmar-cli";
    static char option[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {name, option, offscreen, nullptr};
    static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
    // Qt takes the number format from the environment; the engine's texts need the decimal point.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace velmar::platform
