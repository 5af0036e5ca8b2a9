// One settings file for the run, opened on first use.
#include "qt/EditorSettings.h"

namespace velmar::platform {

QSettings& EditorSettings() {
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Velmar", "Velmar");
    return settings;
}

} // namespace velmar::platform
