// The settings store of the editor's settings file.
#pragma once

#include "platform/SettingsStore.h"

namespace velmar::platform {

class QtSettingsStore : public SettingsStore {
public:
    std::string Read(const std::string& key, const std::string& fallback) const override;
    void Write(const std::string& key, const std::string& value) override;
};

QtSettingsStore& TheQtSettingsStore();

} // namespace velmar::platform
