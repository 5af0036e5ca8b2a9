// A lazily made application object.
#include "qt/QtWindowSystem.h"

#include <QApplication>

namespace velmar::platform {

void EnsureApplication() {
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "velmar";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own globals are gone before a static object would be, and
    // the application's destructor still needs them.
    static auto* application = new QApplication(argc, argv);
    (void)application;
}

void ProcessPendingEvents() {
    QApplication::processEvents();
}

} // namespace velmar::platform
