// How velmar-cli replaces its output file: in one step through a fresh temporary file, writing
// pipes and devices directly, refusing folders, and saying why when the disk is full.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace velmar::clitest;

std::string Example(const std::string& name) {
    return std::string(VELMAR_SOURCE_DIR) + "/examples/" + name;
}

const std::vector<std::string> kOutputs = {"out.png", "out.pdf", "out.svg", "out.emf", "out.velMar", "out.g"};

class OutputFilesTest : public CliFixture {};

TEST_F(OutputFilesTest, APlantedLinkAtATemporaryNameIsNotFollowed) {
    for (const std::string& name : kOutputs) {
        const std::string victim = Scratch("victim");
        std::ofstream(victim) << "keep";
        fs::create_symlink(victim, Scratch(name + ".velmar-cli.tmp"));
        CliRun run = Cli({"convert", Example("isobox.velMar"), Scratch(name)});
        EXPECT_EQ(run.exitCode, 0) << name << run.err;
        EXPECT_EQ(Content(victim), "keep") << name;
        EXPECT_FALSE(Content(Scratch(name)).empty()) << name;
        fs::remove(Scratch(name + ".velmar-cli.tmp"));
    }
}

// A pipe or a device cannot be replaced by a renamed file: it gets the bytes directly. A folder
// is refused and stays.
TEST_F(OutputFilesTest, APipeOrDeviceIsWrittenDirectlyAFolderRefused) {
    for (const std::string& name : kOutputs) {
        const std::string fifo = Scratch(name), received = Scratch("received");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const std::string command = "cat " + Quote(fifo) + " >" + Quote(received) + " & " +
                                    Quote(VELMAR_CLI) + " convert " + Quote(Example("isobox.velMar")) + " " +
                                    Quote(fifo) + "; wait";
        EXPECT_EQ(std::system(command.c_str()), 0) << name;
        EXPECT_TRUE(fs::is_fifo(fifo)) << name;
        fs::remove(fifo);
        ASSERT_EQ(Cli({"convert", Example("isobox.velMar"), fifo}).exitCode, 0) << name;
        // The same kind of file (a PDF file carries the time it was made).
        EXPECT_EQ(Content(received).substr(0, 4), Content(fifo).substr(0, 4)) << name;
        EXPECT_GT(Content(received).size(), 4u) << name;
        fs::remove(fifo);
        const CliRun discarded =
            Cli({"convert", Example("isobox.velMar"), "/dev/null", "--to", name.substr(4)});
        EXPECT_EQ(discarded.exitCode, 0) << name << discarded.err;
        fs::create_directory(Scratch(name));
        EXPECT_EQ(Cli({"convert", Example("isobox.velMar"), Scratch(name)}).exitCode, 1) << name;
        EXPECT_TRUE(fs::is_directory(Scratch(name))) << name;
        fs::remove(Scratch(name));
    }
}

// A read-only output is either refused (for a user without the right) or replaced and left
// read-only (for a user who may write anything); it never comes back writable.
TEST_F(OutputFilesTest, AReadOnlyOutputStaysReadOnly) {
    for (const std::string& name : kOutputs) {
        std::ofstream(Scratch(name)) << "old";
        fs::permissions(Scratch(name), fs::perms::owner_read | fs::perms::group_read);
        CliRun run = Cli({"convert", Example("isobox.velMar"), Scratch(name)});
        EXPECT_EQ(fs::status(Scratch(name)).permissions(), fs::perms::owner_read | fs::perms::group_read)
            << name;
        if (run.exitCode != 0) {
            EXPECT_EQ(Content(Scratch(name)), "old") << name;
        }
        fs::permissions(Scratch(name), fs::perms::owner_all);
        fs::remove(Scratch(name));
    }
}

TEST_F(OutputFilesTest, TwoWritersLeaveOneWholeFile) {
    ASSERT_EQ(Cli({"convert", Example("isobox.velMar"), Scratch("a.png")}).exitCode, 0);
    ASSERT_EQ(Cli({"convert", Example("layers.velMar"), Scratch("b.png")}).exitCode, 0);
    const std::string a = Content(Scratch("a.png")), b = Content(Scratch("b.png"));
    for (int round = 0; round < 4; ++round) {
        const std::string one = Quote(VELMAR_CLI) + " convert " + Quote(Example("isobox.velMar")) + " " +
                                Quote(Scratch("out.png"));
        const std::string two = Quote(VELMAR_CLI) + " convert " + Quote(Example("layers.velMar")) + " " +
                                Quote(Scratch("out.png"));
        ASSERT_EQ(std::system(("(" + one + " & " + two + " & wait) 2>/dev/null").c_str()), 0);
        const std::string out = Content(Scratch("out.png"));
        EXPECT_TRUE(out == a || out == b) << "round " << round << ", " << out.size() << " bytes";
    }
}

// A small file system of its own, filled to the brim, in a private mount namespace.
TEST_F(OutputFilesTest, AFullDiskIsReportedAndKeepsTheOldFile) {
    const std::string disk = Scratch("disk");
    fs::create_directory(disk);
    if (std::system(
            ("unshare -rm mount -t tmpfs -o size=64k tmpfs " + Quote(disk) + " >/dev/null 2>&1").c_str()) !=
        0)
        GTEST_SKIP() << "no private mount namespace with a file system of its own here";
    for (const std::string& name : kOutputs) {
        const std::string out = disk + "/" + name;
        const std::string script =
            "mount -t tmpfs -o size=512k tmpfs " + Quote(disk) + " && " + Quote(VELMAR_CLI) + " convert " +
            Quote(Example("layers.velMar")) + " " + Quote(out) + " && cp " + Quote(out) + " " +
            Quote(Scratch("old")) + " && { dd if=/dev/zero of=" + Quote(disk + "/fill") +
            " bs=4k >/dev/null 2>&1; true; } && { " + Quote(VELMAR_CLI) + " convert " +
            Quote(Example("isobox.velMar")) + " " + Quote(out) + " 2>" + Quote(Scratch("err")) +
            "; echo $? >" + Quote(Scratch("code")) + "; } && cmp -s " + Quote(out) + " " +
            Quote(Scratch("old")) + " && echo kept >" + Quote(Scratch("kept"));
        std::system(("unshare -rm sh -c " + Quote(script)).c_str());
        EXPECT_EQ(Content(Scratch("code")), "1\n") << name;
        EXPECT_EQ(Content(Scratch("err")).rfind("velmar-cli: Der Datenträger ist voll: " + out, 0), 0u)
            << name << ": " << Content(Scratch("err"));
        EXPECT_EQ(Content(Scratch("kept")), "kept\n") << name;
        for (const char* file : {"code", "err", "kept", "old"})
            fs::remove(Scratch(file));
    }
}

} // namespace
