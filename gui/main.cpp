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

#include <clocale>

int main(int argc, char** argv) {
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
