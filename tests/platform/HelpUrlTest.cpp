#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace velmar::platform {
namespace {

TEST(HelpUrl, SettingWinsOtherwiseTheProjectReadme) {
    setenv("VELMAR_HELP_URL", "https://example.org/hilfe", 1);
    EXPECT_EQ(HelpUrl(), "https://example.org/hilfe");
    unsetenv("VELMAR_HELP_URL");
    // Wherever the program runs from, the README it was built from is found.
    const std::string url = HelpUrl();
    ASSERT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_TRUE(std::filesystem::is_regular_file(url.substr(7))) << url;
    EXPECT_EQ(std::filesystem::path(url.substr(7)), std::filesystem::path(VELMAR_SOURCE_DIR) / "README.md");
}

TEST(HelpUrl, TheFirstCandidateThatExistsOrNone) {
    const std::string readme = std::string(VELMAR_SOURCE_DIR) + "/README.md";
    EXPECT_EQ(HelpUrlFrom({"/nonexistent/README.md", readme}), "file://" + readme);
    EXPECT_EQ(HelpUrlFrom({"", "/nonexistent/README.md", VELMAR_SOURCE_DIR}), "");
}

} // namespace
} // namespace velmar::platform
