// The XDG file association and the whole-file helpers it writes with.
#include "platform/FileAssociation.h"
#include "platform/Files.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace velmar::platform {
namespace {

std::string MakeTempFolder() {
    std::string folder = testing::TempDir() + "velmar_assoc_XXXXXX";
    return mkdtemp(folder.data()) ? folder : std::string();
}

TEST(FileAssociation, WritesMimePackageAndDesktopEntryIntoNewFolders) {
    const std::string home = MakeTempFolder() + "/deep/share";
    ASSERT_TRUE(WriteFileAssociation(home, "/opt/my \"tools\" 100%\\x/velmar"));
    std::string mime, desktop;
    ASSERT_TRUE(ReadWholeFile(home + "/mime/packages/velmar.xml", mime));
    ASSERT_TRUE(ReadWholeFile(home + "/applications/velmar.desktop", desktop));
    EXPECT_NE(mime.find("<glob pattern=\"*.velMar\"/>"), std::string::npos);
    // Quoted argument escapes, % doubled, then every backslash escaped as in any string value.
    EXPECT_NE(desktop.find("Exec=\"/opt/my \\\\\"tools\\\\\" 100%%\\\\\\\\x/velmar\" %f\n"),
              std::string::npos);
    EXPECT_NE(desktop.find("MimeType=application/x-velmar;"), std::string::npos);
    // Rewritten at every start: a second run over existing files succeeds too.
    EXPECT_TRUE(WriteFileAssociation(home, "/usr/bin/velmar"));
    ASSERT_TRUE(ReadWholeFile(home + "/applications/velmar.desktop", desktop));
    EXPECT_NE(desktop.find("Exec=\"/usr/bin/velmar\" %f"), std::string::npos);
}

TEST(FileAssociation, FailsQuietlyWhereNothingCanBeWritten) {
    const std::string folder = MakeTempFolder();
    ASSERT_TRUE(WriteWholeFile(folder + "/plain", "x"));
    EXPECT_FALSE(WriteFileAssociation(folder + "/plain/share", "/usr/bin/velmar"));
    EXPECT_FALSE(WriteFileAssociation("", "/usr/bin/velmar"));
}

TEST(FileAssociation, DataHomeFollowsTheXdgSetting) {
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(XdgDataHome(), "/srv/data");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(XdgDataHome(), "/home/u/.local/share");
    unsetenv("XDG_DATA_HOME");
}

TEST(Files, FailedWriteKeepsTheOldFile) {
    const std::string folder = MakeTempFolder();
    const std::string path = folder + "/drawing.velMar";
    ASSERT_TRUE(WriteWholeFile(path, "old"));
    EXPECT_FALSE(WriteWholeFile(folder + "/missing/drawing.velMar", "new"));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(path, text));
    EXPECT_EQ(text, "old");
    ASSERT_TRUE(WriteWholeFile(path, std::string("new\0bytes", 9)));
    ASSERT_TRUE(ReadWholeFile(path, text));
    EXPECT_EQ(text, std::string("new\0bytes", 9));
    EXPECT_FALSE(ReadWholeFile(folder + "/nothing", text));
}

} // namespace
} // namespace velmar::platform
