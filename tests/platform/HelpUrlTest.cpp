#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmar::platform {
namespace {

TEST(HelpUrl, SettingWinsOtherwiseTheProjectReadme) {
    setenv("VELMAR_HELP_URL", "https://example.org/hilfe", 1);
    EXPECT_EQ(HelpUrl(), "https://example.org/hilfe");
    unsetenv("VELMAR_HELP_URL");
    const std::string url = HelpUrl();
    EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_EQ(url.substr(url.size() - 9), "README.md") << url;
}

} // namespace
} // namespace velmar::platform
