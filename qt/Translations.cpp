// Qt's German catalogue, installed once for the program run.
#include "qt/Translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmar::platform {

bool InstallGermanTranslations(QCoreApplication& application) {
    // Must come before load, whose QLocale() argument is the default set here; the default stays
    // German even when loading fails.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Otherwise the application, its parent, would keep the unloaded translator.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace velmar::platform
