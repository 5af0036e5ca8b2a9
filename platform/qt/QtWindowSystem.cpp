// A lazily made application object.
#include "platform/qt/QtWindowSystem.h"

#include <QApplication>

namespace velmar::platform {

void EnsureApplication() {
    if (QApplication::instance())
        return;
    // QApplication keeps referring to argc and argv, so these are static and exist for as long as
    // the application object does.
    static int argc = 1;
    static char name[] = "velmar";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

void ProcessPendingEvents() {
    QApplication::processEvents();
}

} // namespace velmar::platform
