// Loading and saving drawing files: the messages, the untouched drawing on refusal, safe saving.
#include "nativeformat/NativeFile.h"

#include "model/Document.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "nativeformat/NativeWriter.h"
#include "tests/support/RecordingUi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace velmar {
namespace {

namespace fs = std::filesystem;
using testing::RecordingUi;

// Gives each test an empty folder of its own. The process number keeps parallel runs apart, and
// SetUp deletes first in case an earlier run with the same number left something behind.
class NativeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("velmar-native-file-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    // The stream is a temporary, closed at the end of its statement, so the content is on disk
    // before the path is returned. Binary mode keeps \r\n and the byte counts exact.
    std::string Put(const std::string& name, const std::string& content) const {
        std::ofstream(PathOf(name), std::ios::binary) << content;
        return PathOf(name);
    }
    // A file that cannot be opened reads as an empty string.
    static std::string Content(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A drawing with one object, so that a discarded drawing shows.
    static void Fill(Document& doc) {
        doc.NewLayer("kept", "EVP");
        doc.AddObject(new Hotspot());
    }

    fs::path folder_;
};

TEST_F(NativeFileTest, RefusedFilesKeepTheDrawing) {
    struct Case {
        std::string name;
        std::string content; // empty: the file does not exist
        std::string message;
    };
    // The second content is the 20-byte header alone, which is not enough for a drawing. The third
    // message names no path, so its entry has no % to replace.
    const Case cases[] = {
        {"missing.velMar", "", "Die Datei '%' konnte nicht zum Lesen geöffnet werden."},
        {"twenty.velMar", "Velmar Version 1.0\r\n", "'%' ist keine Velmar-Datei."},
        {"other.velMar", "This is not a drawing file.", "Es ist keine Velmar-Datei.\r\n\r\nAnfang: This is"},
    };
    for (const Case& c : cases) {
        // New for each case, so that the count of one message belongs to this load alone.
        RecordingUi ui;
        std::string path = c.content.empty() ? PathOf(c.name) : Put(c.name, c.content);
        Document doc;
        Fill(doc);
        EXPECT_EQ(LoadFile(doc, path.c_str()), 0u) << c.name;
        ASSERT_EQ(ui.messages.size(), 1u) << c.name;
        std::string expected = c.message;
        if (std::size_t at = expected.find('%'); at != std::string::npos)
            expected.replace(at, 1, path);
        // Only the beginning is compared, because the message for a foreign file goes on quoting
        // more of its content than the table holds.
        EXPECT_EQ(ui.messages[0].substr(0, expected.size()), expected);
        EXPECT_EQ(doc.CountObjects(), 1u) << c.name;
        EXPECT_EQ(doc.LayerAt(0)->GetName(), "kept");
    }
    RecordingUi ui;
    Document doc;
    EXPECT_EQ(LoadFile(doc, folder_.c_str()), 0u); // a folder is no file
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(NativeFileTest, LoadReplacesTheDrawingAndRemembersTheName) {
    std::string text = "Velmar Version 1.0\r\n\r\nLayer EVP A\r\nHotspot p h 0 0 1 1\r\n\r\nVelmarEnd\r\n";
    std::string path = Put("a.velMar", text);
    Document doc;
    Fill(doc);
    EXPECT_EQ(LoadFile(doc, path.c_str()), text.size());
    // Fill had already put in one object; two would mean that the file was added to the drawing
    // instead of replacing it.
    EXPECT_EQ(doc.CountObjects(), 1u);
    EXPECT_EQ(doc.LayerAt(0)->GetName(), "A");
    EXPECT_EQ(doc.FileName, path.c_str());
}

TEST_F(NativeFileTest, ADamagedFileOpensAsChangedWithANotice) {
    // Complete but for the closing VelmarEnd line, which makes it the cut-short case as it stands.
    const std::string whole =
        "Velmar Version 1.0\r\n\r\nLayer EVP A\r\nM 0 0\r\nL 1 1\r\nS\r\nM 5 5\r\nL 6 6\r\nS\r\n";
    // Cut short, a path without its paint letter, and a zero block long after the header.
    std::string zeros = whole;
    zeros.resize(std::size_t{64} << 20, '\0');
    // Dropping the last three characters removes "S\r\n", so the second path meets the end line
    // unpainted.
    for (const std::string& content : {whole, whole.substr(0, whole.size() - 3) + "VelmarEnd\r\n", zeros}) {
        RecordingUi ui;
        const std::string path = Put("damaged.velMar", content);
        Document doc;
        EXPECT_GT(LoadFile(doc, path.c_str()), 0u);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].rfind(
                      "Die Datei ist unvollständig oder beschädigt; geladen wurde, was lesbar war.", 0),
                  0u)
            << ui.messages[0];
        // The first path is intact in all three contents and must survive; how much of the second
        // is kept is left open.
        EXPECT_GE(doc.LayerAt(0)->ChildCount(), 1u);
        // What was loaded may differ from the file, so the drawing counts as changed although
        // nobody has edited it.
        EXPECT_TRUE(doc.GetHistory().IsChanged());
        EXPECT_EQ(doc.FileName, path.c_str());
    }
    // The counterpart: the same records with the end line load without a message and unchanged.
    RecordingUi ui;
    const std::string path = Put("whole.velMar", whole + "VelmarEnd\r\n");
    Document doc;
    EXPECT_GT(LoadFile(doc, path.c_str()), 0u);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(doc.GetHistory().IsChanged());
}

TEST_F(NativeFileTest, WriteReplacesTheFileAndKeepsItsPermissions) {
    // The mode 0640 set next differs from the 0644 that a new file gets under the common umask
    // 022, so a replacement that lost the old mode would show.
    std::string path = Put("out.velMar", "old content");
    ::chmod(path.c_str(), 0640);
    Document doc;
    Fill(doc);
    std::size_t written = WriteFile(doc, path.c_str());
    // Written a second time straight to memory, so the file must match the writer's output byte
    // for byte and the result must be its length.
    String expected;
    WriteNative(doc, expected);
    EXPECT_EQ(written, expected.Length());
    EXPECT_EQ(Content(path), std::string(expected.View()));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
    EXPECT_EQ(doc.FileName, path.c_str());
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(NativeFileTest, WriteThroughALinkReplacesTheFileItPointsTo) {
    std::string real = Put("real.velMar", "old");
    fs::create_symlink(real, PathOf("link.velMar"));
    Document doc;
    Fill(doc);
    ASSERT_GT(WriteFile(doc, PathOf("link.velMar").c_str()), 0u);
    // Putting a new file in place of the link itself would leave the real file old and turn the
    // link into a plain file.
    EXPECT_TRUE(fs::is_symlink(PathOf("link.velMar")));
    EXPECT_EQ(Content(real).rfind("Velmar Version 1.0\r\n", 0), 0u);
}

TEST_F(NativeFileTest, FailedWriteIsReportedAndChangesNothing) {
    RecordingUi ui;
    Document doc;
    Fill(doc);
    std::string path = PathOf("no-such-folder/out.velMar");
    EXPECT_EQ(WriteFile(doc, path.c_str()), 0u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Die Datei '" + path + "' konnte nicht zum Schreiben geöffnet werden.");
    // The name is taken over only by a successful write; this drawing never had one, so it stays
    // empty.
    EXPECT_TRUE(doc.FileName.IsEmpty());

    // A folder in place of the target: the old entry stays, no temporary file is left behind.
    fs::create_directory(PathOf("taken.velMar"));
    EXPECT_EQ(WriteFile(doc, PathOf("taken.velMar").c_str()), 0u);
    EXPECT_TRUE(fs::is_directory(PathOf("taken.velMar")));
    // The one entry is taken.velMar itself, so the first attempt did not create the absent folder
    // either.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST(NativeFile, AddDefaultExtension) {
    const char* cases[][2] = {
        {"Plan", "Plan.velMar"},
        {"Plan.old", "Plan.old"},
        {"C:\\a.b\\Plan", "C:\\a.b\\Plan.velMar"},
        {"/home/a.b/Plan", "/home/a.b/Plan.velMar"},
        {"/home/a/Plan.velMar", "/home/a/Plan.velMar"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(AddDefaultExtension(c[0], ".velMar").View()), c[1]);
}

} // namespace
} // namespace velmar
