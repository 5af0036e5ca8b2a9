// German texts for the dialogs Qt itself builds (file choosers, print dialog, standard buttons).
#pragma once

#include <QCoreApplication>

namespace velmar::platform {

// Loads Qt's own German translation into the application and makes German the default locale;
// false when the translation files are not installed (the dialogs then stay in English).
bool InstallGermanTranslations(QCoreApplication& application);

} // namespace velmar::platform
