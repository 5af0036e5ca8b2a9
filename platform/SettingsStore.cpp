// The installed settings store and the forgetful default.
#include "platform/SettingsStore.h"

namespace velmar::platform {

namespace {

// Routes values to the store last installed, or to a static one that keeps nothing while the
// pointer is null.
class ForgetfulStore : public SettingsStore {
public:
    // Returns the caller's fallback even after a Write to the same key.
    std::string Read(const std::string&, const std::string& fallback) const override { return fallback; }
    void Write(const std::string&, const std::string&) override {}
};

SettingsStore*& Installed() {
    static SettingsStore* installed = nullptr;
    return installed;
}

} // namespace

SettingsStore& CurrentSettingsStore() {
    static ForgetfulStore forgetful;
    SettingsStore* installed = Installed();
    return installed ? *installed : forgetful;
}

void SetSettingsStore(SettingsStore* store) {
    Installed() = store;
}

} // namespace velmar::platform
