// Values the editor keeps between runs (the recently opened files), by key.
#pragma once

#include <string>
#include <vector>

namespace velmar::platform {

class Settings {
public:
    virtual ~Settings() = default;
    // The list stored under key; empty when there is none.
    virtual std::vector<std::string> ReadList(const std::string& key) const = 0;
    virtual void WriteList(const std::string& key, const std::vector<std::string>& values) = 0;
};

// The settings in use; ones that keep nothing until a window or a test installs its own.
Settings& CurrentSettings();
// Installs settings (not owned); null restores the inert ones.
void SetSettings(Settings* settings);

} // namespace velmar::platform
