// Temporary files of writes: removed when a signal ends the program, and those a killed writer
// left behind removed by the next write into their folder.
#include "platform/Files.h"
#include "platform/RemovedOnSignal.h"
#include "platform/Temporaries.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace velmar::platform {
namespace {

namespace fs = std::filesystem;

class TemporaryFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart. Ids are used again,
        // so whatever an earlier run left under this name is cleared before the folder is created.
        folder = fs::temp_directory_path() / ("velmar-temporaries-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The id of a process that has ended.
    static long EndedProcess() {
        // The child must be waited for: until then it remains a zombie whose id still counts as a
        // process. It leaves by _exit so that the exit handlers and buffered output copied from
        // the test program do not run twice.
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }

    fs::path folder;
};

TEST_F(TemporaryFilesTest, ASignalRemovesWhatIsRegisteredAndEndsTheProgramAsItWould) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const fs::path scratch = folder / "scratch";
        const fs::path file = scratch / "out.svg";
        const fs::path elsewhere = folder / "kept.svg";
        // The signal has to end a process, so a child raises it and the test reads the outcome
        // from its wait status.
        const pid_t child = ::fork();
        if (child == 0) {
            fs::create_directory(scratch);
            const RemovedOnSignal folderRemoval(scratch.string(), RemovedOnSignal::Kind::Folder);
            const RemovedOnSignal fileRemoval(file.string());
            // The stream is a temporary and closes at the end of the statement, so the file is on
            // disk before the signal comes.
            std::ofstream(file) << "half";
            std::ofstream(elsewhere) << "not registered";
            ::raise(signal);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // If the signal were swallowed, the child would go on to _exit(0) and count as exited, not
        // as signalled.
        ASSERT_TRUE(WIFSIGNALED(status)) << signal;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_FALSE(fs::exists(scratch)) << signal;
        EXPECT_TRUE(fs::exists(elsewhere)) << signal;
        // The next signal's round has to start without this file, or its check could pass on the
        // old one.
        fs::remove(elsewhere);
    }
}

TEST_F(TemporaryFilesTest, TemporaryNamesCarryTheirProcess) {
    EXPECT_EQ(TemporaryName("a.svg", 123, 4), ".a.svg.velmar-123-4.tmp");
    EXPECT_EQ(ProcessOfTemporary(".a.svg.velmar-123-4.tmp"), 123);
    // The file's own name may contain the marker too; the last one counts, giving 77 and not 1.
    EXPECT_EQ(ProcessOfTemporary(".a.velmar-1.svg.velmar-77-1.tmp"), 77);
    // A result of 0 means that the name is no temporary. In turn these lack the leading dot, the
    // second number, the process, a purely numeric process, the ending, the marker and the file
    // name.
    for (const char* other :
         {"a.svg.velmar-123-4.tmp", ".a.svg.velmar-123.tmp", ".a.svg.velmar--4.tmp",
          ".a.svg.velmar-12x-4.tmp", ".a.svg.velmar-123-4", ".a.svg.123-4.tmp", ".velmar-123-4.tmp"})
        EXPECT_EQ(ProcessOfTemporary(other), 0) << other;
}

TEST_F(TemporaryFilesTest, AWriteRemovesTheTemporariesOfEndedWritersBesideIt) {
    const long ended = EndedProcess();
    const std::string stale = TemporaryName("a.svg", ended, 1);
    const std::string staleOfOther = TemporaryName("b.g", ended, 3);
    const std::string running = TemporaryName("a.svg", ::getpid() == 1 ? 2 : 1, 1); // init runs
    const std::string foreign = ".a.svg." + std::to_string(ended) + "-1.tmp";
    for (const std::string& name : {stale, staleOfOther, running, foreign})
        std::ofstream(folder / name) << "left";
    // A folder with a matching name stays, as the clean-up of a write takes files only.
    fs::create_directory(folder / TemporaryName("dir", ended, 1));

    // The write to a.svg also clears the leftover of b.g: the clean-up goes by folder, not by
    // target.
    ASSERT_TRUE(WriteWholeFile((folder / "a.svg").string(), "new"));
    EXPECT_FALSE(fs::exists(folder / stale));
    EXPECT_FALSE(fs::exists(folder / staleOfOther));
    EXPECT_TRUE(fs::exists(folder / running));
    EXPECT_TRUE(fs::exists(folder / foreign));
    EXPECT_TRUE(fs::exists(folder / TemporaryName("dir", ended, 1)));
}

TEST_F(TemporaryFilesTest, StaleScratchFoldersGoWithTheirContent) {
    const long ended = EndedProcess();
    // The folders differ in one point each: stale has an ended process, own a living one, and
    // other a different prefix. Only the first may go.
    const fs::path stale = folder / (ScratchPrefix("velmar-cli-", ended) + "Ab12Cd");
    const fs::path own = folder / (ScratchPrefix("velmar-cli-", ::getpid()) + "Ab12Cd");
    const fs::path other = folder / (ScratchPrefix("other-", ended) + "Ab12Cd");
    for (const fs::path& path : {stale, own, other}) {
        fs::create_directory(path);
        std::ofstream(path / "out.svg") << "left";
    }
    RemoveStaleScratchFolders(folder.string(), "velmar-cli-");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(own / "out.svg"));
    EXPECT_TRUE(fs::exists(other / "out.svg"));
}

} // namespace
} // namespace velmar::platform
