// Catching an allocation failure where an event's handling starts.
#include "qt/EditorApplication.h"

#include "app/commands/OutOfMemory.h"

namespace velmar::platform {

bool EditorApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    if (!RunReportingOutOfMemory([&] { handled = QApplication::notify(receiver, event); }))
        return true;
    return handled;
}

} // namespace velmar::platform
