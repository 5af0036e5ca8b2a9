// The installed settings and the inert default.
#include "platform/Settings.h"

namespace velmar::platform {

namespace {

// Routes lists to the settings last installed, or to static ones that drop what is written while
// the pointer is null.
class InertSettings : public Settings {
public:
    std::vector<std::string> ReadList(const std::string&) const override { return {}; }
    void WriteList(const std::string&, const std::vector<std::string>&) override {}
};

Settings*& Installed() {
    static Settings* installed = nullptr;
    return installed;
}

} // namespace

Settings& CurrentSettings() {
    static InertSettings inert;
    Settings* installed = Installed();
    return installed ? *installed : inert;
}

void SetSettings(Settings* settings) {
    // The replaced object is not deleted; its owner must uninstall it before destroying it.
    Installed() = settings;
}

} // namespace velmar::platform
