// The help address: the setting, else the README where the running program finds it.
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

TEST(HelpUrl, AnInstalledProgramLooksInItsOwnPrefixFirst) {
    const auto candidates = HelpFileCandidatesFor("/opt/moved/bin/velmar");
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], "/opt/moved/share/doc/velmar/README.md");
    EXPECT_EQ(std::filesystem::path(candidates[1]).filename(), "README.md");
    EXPECT_NE(candidates[1].find("/doc/velmar/"), std::string::npos) << candidates[1];
    // The build folder's program, and only it, takes the README of the sources.
    const auto built = HelpFileCandidatesFor(VELMAR_BUILD_TREE "/velmar");
    EXPECT_EQ(built, std::vector<std::string>{std::string(VELMAR_SOURCE_DIR) + "/README.md"});
}

TEST(HelpUrl, TheFirstCandidateThatExistsOrNone) {
    const std::string readme = std::string(VELMAR_SOURCE_DIR) + "/README.md";
    EXPECT_EQ(HelpUrlFrom({"/nonexistent/README.md", readme}), "file://" + readme);
    EXPECT_EQ(HelpUrlFrom({"", "/nonexistent/README.md", VELMAR_SOURCE_DIR}), "");
}

} // namespace
} // namespace velmar::platform
