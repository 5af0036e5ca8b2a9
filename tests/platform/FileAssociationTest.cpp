// The XDG file association and the whole-file helpers it writes with.
#include "platform/FileAssociation.h"
#include "platform/Files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace velmar::platform {
namespace {

// mkdtemp writes the real name over the six X in the string's own buffer, so folder names the new
// directory afterwards. An empty result means that it could not be created.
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

TEST(FileAssociation, ControlCharactersOfThePathAreEscapedOrNotRegistered) {
    const std::string home = MakeTempFolder();
    const std::string program = "/opt/a\tb\rc\nd \"e\"/velmar";
    ASSERT_TRUE(WriteFileAssociation(home, program));
    std::string desktop;
    ASSERT_TRUE(ReadWholeFile(home + "/applications/velmar.desktop", desktop));
    // Tab, carriage return and line feed get only the string value's escape, so one backslash
    // each. The quotes pass through both stages and carry two.
    EXPECT_NE(desktop.find("Exec=\"/opt/a\\tb\\rc\\nd \\\\\"e\\\\\"/velmar\" %f\n"), std::string::npos)
        << desktop;
    // Where char is signed, bytes from 0x80 on would be negative and fail the comparison without
    // the cast.
    for (char c : desktop.substr(0, desktop.size() - 1))
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << desktop;
    // Reading the entry back has to undo both stages of escaping, or the program would not
    // recognise its own registration.
    EXPECT_EQ(RegisteredProgram(home), program);
    // No escape can name the other control characters: such a path is not registered.
    EXPECT_FALSE(WriteFileAssociation(home, "/opt/a\x01b/velmar"));
    EXPECT_FALSE(ShouldRegister(MakeTempFolder(), {}, "/opt/a\x1b/velmar"));
    // The refused write above must leave the earlier entry as it was.
    EXPECT_EQ(RegisteredProgram(home), program);
}

TEST(FileAssociation, AnotherWorkingCopyOrAnInstalledEntryIsNotTakenOver) {
    const std::string system = MakeTempFolder();
    std::filesystem::create_directories(system + "/applications");
    ASSERT_TRUE(WriteWholeFile(system + "/applications/org.velmar.Velmar.desktop", "[Desktop Entry]\n"));
    const std::string self = "/opt/build/velmar";
    const std::string fresh = MakeTempFolder();
    // A data folder that does not exist counts as one without an installed entry.
    EXPECT_TRUE(ShouldRegister(fresh, {"/nonexistent"}, self));
    EXPECT_FALSE(ShouldRegister(fresh, {"/nonexistent", system}, self)); // installed: its entry serves
    const std::string other = MakeTempFolder();
    ASSERT_TRUE(WriteFileAssociation(other, "/bin/sh")); // a copy that still exists
    EXPECT_FALSE(ShouldRegister(other, {}, self));
    // The registered program is gone, so its entry may be replaced. This holds although system has
    // an installed entry, which was enough to refuse the fresh folder above: there no per-user
    // entry existed yet.
    const std::string gone = MakeTempFolder();
    ASSERT_TRUE(WriteFileAssociation(gone, "/opt/removed/velmar"));
    EXPECT_TRUE(ShouldRegister(gone, {system}, self));
    ASSERT_TRUE(WriteFileAssociation(gone, self)); // our own entry is kept up to date
    EXPECT_TRUE(ShouldRegister(gone, {system}, self));
    // Without a data home there is nowhere to register.
    EXPECT_FALSE(ShouldRegister("", {}, self));
}

TEST(FileAssociation, ThePerUserMimePackageIsTheInstalledOne) {
    const std::string home = MakeTempFolder();
    ASSERT_TRUE(WriteFileAssociation(home, "/usr/bin/velmar"));
    std::string written, installed;
    ASSERT_TRUE(ReadWholeFile(home + "/mime/packages/velmar.xml", written));
    // The comparison is byte for byte, so a change to the written package has to be made in the
    // resource file too, and the other way round.
    ASSERT_TRUE(ReadWholeFile(VELMAR_SOURCE_DIR "/resources/install/velmar.xml", installed));
    EXPECT_EQ(written, installed);
}

// The output of a shell command line; empty when it fails.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        // fread returns 0 at the end of the output, which ends the loop. Appending by count keeps
        // short reads exact, since the buffer has no terminating zero.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        // pclose waits for the shell and returns its status, so text printed before a failure is
        // thrown away.
        if (pclose(pipe) != 0)
            out.clear();
    }
    return out;
}

TEST(FileAssociation, RefreshedCachesMakeTheDesktopKnowTheType) {
    // With && the line fails if either tool is missing, and Output is then empty even if the first
    // path was already printed.
    if (Output("command -v update-mime-database && command -v gio").empty())
        GTEST_SKIP() << "update-mime-database or gio not installed";
    const std::string home = MakeTempFolder();
    ASSERT_TRUE(WriteFileAssociation(home, "/usr/bin/velmar"));
    // The caches are built from the package and entry on disk, so the refresh has to follow the
    // write.
    RefreshDesktopCaches(home);
    EXPECT_TRUE(FileExists(home + "/mime/mime.cache"));
    // By the extension, and by the first line for a file without one.
    ASSERT_TRUE(WriteWholeFile(home + "/drawing.velMar", "Velmar Version 1.0\r\n"));
    ASSERT_TRUE(WriteWholeFile(home + "/drawing", "Velmar Version 1.0\r\n"));
    for (const char* name : {"/drawing.velMar", "/drawing"}) {
        // The variable is set for this one gio process only, so that it looks up types in the
        // temporary data home and not in the user's.
        const std::string info =
            Output("XDG_DATA_HOME='" + home + "' gio info -a standard::content-type '" + home + name + "'");
        EXPECT_NE(info.find("content-type: application/x-velmar"), std::string::npos) << name << info;
    }
}

TEST(FileAssociation, FailsQuietlyWhereNothingCanBeWritten) {
    const std::string folder = MakeTempFolder();
    // A regular file stands where a folder would be needed, so plain/share cannot be created below
    // it.
    ASSERT_TRUE(WriteWholeFile(folder + "/plain", "x"));
    EXPECT_FALSE(WriteFileAssociation(folder + "/plain/share", "/usr/bin/velmar"));
    EXPECT_FALSE(WriteFileAssociation("", "/usr/bin/velmar"));
}

TEST(FileAssociation, DataHomeFollowsTheXdgSetting) {
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(XdgDataHome(), "/srv/data");
    // The XDG rules accept absolute paths only. A relative value counts as unset, and the result
    // falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(XdgDataHome(), "/home/u/.local/share");
    unsetenv("XDG_DATA_HOME");
}

TEST(Files, FailedWriteKeepsTheOldFile) {
    const std::string folder = MakeTempFolder();
    const std::string path = folder + "/drawing.velMar";
    ASSERT_TRUE(WriteWholeFile(path, "old"));
    // WriteWholeFile does not create missing folders, unlike WriteFileAssociation, which makes its
    // own.
    EXPECT_FALSE(WriteWholeFile(folder + "/missing/drawing.velMar", "new"));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(path, text));
    EXPECT_EQ(text, "old");
    // The length is given because a string built from the bare literal would stop at the zero byte
    // after 3 characters: 3 + 1 + 5 = 9.
    ASSERT_TRUE(WriteWholeFile(path, std::string("new\0bytes", 9)));
    ASSERT_TRUE(ReadWholeFile(path, text));
    EXPECT_EQ(text, std::string("new\0bytes", 9));
    EXPECT_FALSE(ReadWholeFile(folder + "/nothing", text));
}

} // namespace
} // namespace velmar::platform
