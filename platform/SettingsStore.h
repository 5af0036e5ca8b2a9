// Values the editor remembers between runs, by key, as text.
#pragma once

#include <string>

namespace velmar::platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The value stored under key, or fallback when there is none.
    virtual std::string Read(const std::string& key, const std::string& fallback) const = 0;
    virtual void Write(const std::string& key, const std::string& value) = 0;
};

// The store in use; one that remembers nothing until the window system installs its own.
SettingsStore& CurrentSettingsStore();
// Installs a store (not owned); null restores the forgetful one.
void SetSettingsStore(SettingsStore* store);

} // namespace velmar::platform
