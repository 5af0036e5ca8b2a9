// Remembered values in the editor's settings file, UTF-8 both ways.
#include "qt/QtSettingsStore.h"

#include "qt/EditorSettings.h"

namespace velmar::platform {

std::string QtSettingsStore::Read(const std::string& key, const std::string& fallback) const {
    // A missing key gives an invalid QVariant and so the fallback; a value stored as an empty
    // string is valid and comes back empty.
    const QVariant value = EditorSettings().value(QString::fromUtf8(key.c_str()));
    return value.isValid() ? value.toString().toStdString() : fallback;
}

void QtSettingsStore::Write(const std::string& key, const std::string& value) {
    EditorSettings().setValue(QString::fromUtf8(key.c_str()), QString::fromUtf8(value.c_str()));
}

QtSettingsStore& TheQtSettingsStore() {
    // Built on the first call; later calls return this same object.
    static QtSettingsStore store;
    return store;
}

} // namespace velmar::platform
