// velmar-cli under limits of the operating system (prlimit): with few threads left the work is
// done by fewer threads.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace velmar::clitest;

constexpr uid_t kNobody = 65534;

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The processes and threads running under the real user id, which the process limit counts.
int TasksOf(uid_t uid) {
    int tasks = 0;
    for (const auto& process : fs::directory_iterator("/proc")) {
        std::ifstream status(process.path() / "status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("Uid:", 0) == 0) {
                if (std::stoul(line.substr(4)) == uid) {
                    std::error_code error;
                    for (auto it = fs::directory_iterator(process.path() / "task", error);
                         !error && it != fs::directory_iterator(); it.increment(error))
                        ++tasks;
                }
                break;
            }
    }
    return tasks;
}

class ResourceLimitsTest : public CliFixture {
protected:
    // The words before the tool that leave it room for `threads` threads besides its own. The
    // kernel does not hold root to the limit: root runs the tool as nobody. Empty when the
    // system cannot do it.
    std::string FewThreads(int threads) const {
        if (!OnPath("prlimit"))
            return {};
        // The leak checker of a sanitizer build needs a thread of its own at exit.
        std::string words = "ASAN_OPTIONS=detect_leaks=0 ";
        uid_t uid = ::getuid();
        if (uid == 0) {
            if (!OnPath("setpriv"))
                return {};
            uid = kNobody;
            words += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        }
        return words + "prlimit --nproc=" + std::to_string(TasksOf(uid) + 1 + threads) + " ";
    }
};

TEST_F(ResourceLimitsTest, APackedExportWithFewThreadsLeftWritesTheSameFile) {
    if (FewThreads(0).empty())
        GTEST_SKIP() << "prlimit (and setpriv for root) are needed";
    // Large enough to be deflated in blocks on several threads.
    const std::string drawing = Scratch("large.velMar");
    {
        std::ofstream file(drawing, std::ios::binary);
        file << "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\n";
        for (int i = 0; i < 30000; ++i)
            file << "PathObject p" << i << "\r\nM\t" << i % 997 << "\t" << i % 13 << "\r\nL\t" << i % 89
                 << "\t7\r\nS\r\n\r\n";
        file << "VelmarEnd\r\n";
    }
    fs::permissions(folder_, fs::perms::all);
    ASSERT_EQ(Cli({"convert", drawing, Scratch("all.jgs")}).exitCode, 0);
    const std::string packed = Content(Scratch("all.jgs"));
    for (int threads : {0, 1, 2, 3}) {
        const std::string out = Scratch("few" + std::to_string(threads) + ".jgs");
        const CliRun run = CliIn(FewThreads(threads), {"convert", drawing, out}, {});
        EXPECT_EQ(run.exitCode, 0) << threads << " threads: " << run.err;
        EXPECT_EQ(Content(out), packed) << threads << " threads";
    }
}

} // namespace
