// Runs the widget tests inside one offscreen Qt application.
#include "platform/freetype/FreeTypeFontEngine.h"
#include "qt/EditorApplication.h"
#include "qt/Translations.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Listing and running the tests both need a platform; without a display use the offscreen one.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The editor's start-up rewrites the file association; keep it out of the user's home.
    setenv("XDG_DATA_HOME", VELMAR_GUI_OUTPUT "/xdg", 0);
    // Remembered settings (dock layout, recent files) start empty in every test process, and the
    // processes that run side by side do not share them.
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    velmar::platform::EditorApplication application(argc, argv);
    // The dialogs are tested with the German texts the editor shows.
    velmar::platform::InstallGermanTranslations(application);
    velmar::platform::FreeTypeFontEngine fonts;
    velmar::platform::ScopedFontEngine fontScope(fonts);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
