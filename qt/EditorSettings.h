// What the editor remembers between runs (the window's dock layout, the recently opened files),
// kept in the user's configuration folder.
#pragma once

#include <QSettings>

namespace velmar::platform {

QSettings& EditorSettings();

} // namespace velmar::platform
