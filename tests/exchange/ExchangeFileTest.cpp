/*
 * Writes drawings to real files, reads them back and compares the bytes, the number of imported
 * objects and the messages shown. The fixture supplies a drawing with one path and a folder of its
 * own, which goes away with it. Imports run into a fresh document, so their counts do not add up.
 * Messages do collect in the recording UI, so a test that compares them after several imports has
 * to clear them in between.
 */
#include "exchange/ExchangeFile.h"

#include "ExchangeTestSupport.h"
#include "exchange/ExchangeWriter.h"
#include "model/Layer.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace velmar {
namespace {

using testing::AddPolyline;

class ExchangeFileTest : public testing::ExchangeTest {
protected:
    ExchangeFileTest() {
        // The process id gives test processes running side by side separate folders, so the
        // destructor of one does not remove the files of another.
        folder = std::filesystem::temp_directory_path() / ("velmar-exchange-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        AddPolyline(document, {{0, 0}, {100, 50}, {10, 40}});
    }
    ~ExchangeFileTest() override { std::filesystem::remove_all(folder); }

    std::string PathOf(const char* name) const { return (folder / name).string(); }
    static std::string Contents(const std::string& path) {
        // Binary mode keeps line ends and packed bytes as they are on disk. A file that cannot be
        // opened yields an empty string.
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    static void Store(const std::string& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before an import opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Zero means either a failed import or an empty layer, which is why the tests of bad files
    // compare the messages too.
    u32 ImportedCount(const std::string& path) {
        Document target;
        if (!ImportExchangeFile(target, path.c_str()))
            return 0;
        return target.CurrentLayer()->ChildCount();
    }

    std::filesystem::path folder;
};

TEST_F(ExchangeFileTest, PackedFileIsAContainerOfThePlainText) {
    const std::string packedPath = PathOf("packed.g"), plainPath = PathOf("plain.jgs");
    ASSERT_TRUE(WriteExchangeFile(document, packedPath.c_str(), true));
    ASSERT_TRUE(WriteExchangeFile(document, plainPath.c_str(), false));
    const std::string packed = Contents(packedPath), plain = Contents(plainPath);
    EXPECT_TRUE(plain.starts_with("% JGS"));
    EXPECT_EQ(plain, std::string(WriteExchangeDocument(document).View()));
    ASSERT_TRUE(packed.starts_with("sz\x01\x01"));
    std::string unpacked(plain.size(), 0);
    uLongf length = unpacked.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &length,
                         reinterpret_cast<const Bytef*>(packed.data()) + 12, packed.size() - 12),
              Z_OK);
    EXPECT_EQ(unpacked, plain);

    EXPECT_EQ(ImportedCount(packedPath), 2u); // the start hotspot and the path
    EXPECT_EQ(ImportedCount(plainPath), 2u);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ExchangeFileTest, BrokenFilesAreReported) {
    ASSERT_TRUE(WriteExchangeFile(document, PathOf("good.g").c_str(), true));
    const std::string good = Contents(PathOf("good.g"));
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> messages;
    };
    std::string announcesFourGiB = good;
    // Offset 8 holds the announced length of the text; the stream itself stays intact.
    announcesFourGiB.replace(8, 4, "\xff\xff\xff\xff");
    std::string damaged = good;
    // Byte 20 lies in the stream behind the 12-byte header, so both length fields still fit and
    // the damage shows up in decompression.
    damaged[20] = static_cast<char>(damaged[20] ^ 0x5A);
    // A case lists just the messages that come before the closing one, which the loop adds. In
    // short.g the last byte is missing, so the announced stream length no longer fits.
    const std::vector<Case> cases = {
        {"short.g", good.substr(0, good.size() - 1), {"File mismatch"}},
        {"huge.g", announcesFourGiB, {"File mismatch"}},
        {"damaged.g", damaged, {}},
        {"garbage.g", "\x01\x02\x03 not a drawing", {}},
        {"empty.g", "", {}},
        {"large.g", std::string(std::size_t{64} << 20, '\0'), {}}, // refused from its start
    };
    for (const Case& c : cases) {
        const std::string path = PathOf(c.name);
        Store(path, c.bytes);
        ui.messages.clear();
        EXPECT_EQ(ImportedCount(path), 0u) << c.name;
        std::vector<std::string> expected = c.messages;
        // Data that begins like a container gets the message with the file name. Everything else,
        // the empty file included, gets the general one.
        expected.push_back(c.bytes.starts_with("sz")
                               ? "Die Daten der Datei " + path + " wurden nicht erkannt."
                               : "Die Grafik wurde nicht erkannt.");
        EXPECT_EQ(ui.messages, expected) << c.name;
    }
    ui.messages.clear();
    EXPECT_EQ(ImportedCount(PathOf("missing.g")), 0u);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Die Datei " + PathOf("missing.g") +
                                                    " konnte nicht zum Lesen geöffnet werden."});
}

TEST_F(ExchangeFileTest, OnlyPlainFilesAreRead) {
    // A FIFO would block the read for ever, a folder has no size.
    ASSERT_EQ(::mkfifo(PathOf("fifo.g").c_str(), 0600), 0);
    std::filesystem::create_directory(PathOf("folder.g"));
    for (const char* name : {"fifo.g", "folder.g"}) {
        ui.messages.clear();
        EXPECT_EQ(ImportedCount(PathOf(name)), 0u) << name;
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Die Datei " + PathOf(name) +
                                                        " konnte nicht zum Lesen geöffnet werden."});
    }
}

TEST_F(ExchangeFileTest, NamesAndExtension) {
    // The name is kept for the whole run and not per document, so this line needs a run in which
    // no name has been set yet.
    EXPECT_STREQ(ExchangeImportName().CStr(), "");
    document.FileName.Assign("/zeichnungen/plan.velmar");
    EXPECT_STREQ(ExchangeExportName(document).CStr(), "/zeichnungen/plan.g");
    Document unnamed;
    // A document without a name falls back on the name kept from the call before. After the reset
    // below, the same call gives the default Grafik.g.
    EXPECT_STREQ(ExchangeExportName(unnamed).CStr(), "/zeichnungen/plan.g"); // kept for the run
    EXPECT_STREQ(ExchangeImportName().CStr(), "/zeichnungen/plan.g");
    TheExchangeRun().Reset();
    EXPECT_STREQ(ExchangeExportName(unnamed).CStr(), "Grafik.g");

    // A name without an extension gets .g, while bild.jgs below keeps its own.
    ASSERT_TRUE(ExportExchangeFile(document, String(PathOf("bild")), true));
    EXPECT_TRUE(std::filesystem::exists(PathOf("bild.g")));
    ASSERT_TRUE(ExportExchangeFile(document, String(PathOf("bild.jgs")), false));
    EXPECT_TRUE(Contents(PathOf("bild.jgs")).starts_with("% JGS"));
    // Missing folders are not created: the write returns false with one message. That it is the
    // sole entry also shows that both exports above ran without one.
    EXPECT_FALSE(WriteExchangeFile(document, PathOf("no/such/folder.g").c_str(), true));
    EXPECT_EQ(ui.messages, std::vector<std::string>{PathOf("no/such/folder.g") +
                                                    " konnte nicht zum Schreiben geöffnet werden."});
}

} // namespace
} // namespace velmar
