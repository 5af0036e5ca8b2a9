// The editor's entry: the Qt application, the main window, the platform services, start-up.
#include "app/Application.h"
#include "app/Startup.h"
#include "platform/cairo/CairoPdfSurface.h"
#include "platform/emf/EmfDevice.h"
#include "platform/freetype/FreeTypeFontEngine.h"
#include "qt/EditorApplication.h"
#include "qt/QtMainWindow.h"
#include "qt/QtServices.h"
#include "qt/Translations.h"

#include <QCommandLineParser>
#include <QStringList>
#include <clocale>
#include <cstdio>
#include <optional>

namespace {

const char kHelp[] =
    "Aufruf: velmar [--help] [--version] [DATEI]\n"
    "\n"
    "Velmar, der Vektoreditor für isometrische technische Illustration.\n"
    "\n"
    "DATEI wird beim Start geöffnet: eine Velmar-Zeichnung (.velMar), eine\n"
    "Austauschdatei (.g, .jgs, nach dem Inhalt erkannt), ein SVG-Bild oder eine DXF-Zeichnung.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help          diese Hilfe\n"
    "  -V, -v, --version   die Version\n"
    "\n"
    "Ohne Schreibtisch zeigt velmar-cli dieselben Zeichnungen in Skripten.\n";

// --help and --version are answered before any window or display is needed; the exit code when
// one of them was asked for. Other words (a file, Qt's own options) are left to the editor.
std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Hilfe");
    const QCommandLineOption version({"V", "v", "version"}, "Version");
    parser.addOptions({help, version});
    parser.parse(words);
    if (parser.isSet(help)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs("velmar " VELMAR_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = AnswerWithoutWindow(argc, argv))
        return *answered;
    // The window class (X11) and the application id (Wayland) name the desktop entry.
    QGuiApplication::setDesktopFileName("org.velmar.Velmar");
    QCoreApplication::setApplicationName("org.velmar.Velmar");
    velmar::platform::EditorApplication application(argc, argv);
    velmar::platform::InstallGermanTranslations(application);
    // Qt takes the number format from the desktop; the file writers need the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    velmar::platform::FreeTypeFontEngine fonts;
    velmar::platform::ScopedFontEngine fontScope(fonts);
    velmar::platform::QtMainWindow window;
    velmar::platform::InstallQtServices(window);
    velmar::platform::InstallEmfDevice();
    velmar::platform::InstallCairoPdfSurface();
    window.show();
    // Messages of the start-up centre on where the window stands, not where it was made.
    window.WaitUntilPlaced();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    velmar::StartEditor(window, arguments);
    const int code = application.exec();
    // The properties panel and its pages go while their window still exists.
    velmar::SetMainWindow(nullptr);
    velmar::platform::UninstallQtServices();
    return code;
}
