// velmar-cli under limits of the operating system (prlimit): with few threads left the work is
// done by fewer threads; with little memory every output either succeeds or says so, and the old
// file stays as it was.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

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

    CliRun WithMemory(long mib, const std::vector<std::string>& args) const {
        return CliIn("prlimit --as=" + std::to_string(mib << 20), args, {});
    }

    // The least memory, to the MiB, with which the run succeeds, searched up from low; 0 when it
    // fails even with high.
    long LeastMemory(long low, long high, const std::vector<std::string>& args) const {
        // A run counts only when it is clean: at the very edge a library may complain on standard
        // error (Fontconfig about its configuration) and go on.
        const auto clean = [&](long mib) {
            const CliRun run = WithMemory(mib, args);
            return run.exitCode == 0 && run.err.empty();
        };
        if (!clean(high))
            return 0;
        while (low < high) {
            const long mid = (low + high) / 2;
            if (clean(mid))
                high = mid;
            else
                low = mid + 1;
        }
        return high;
    }
};

// Paths of a few nodes each, and a text.
void WriteDrawing(const std::string& path, int paths) {
    std::ofstream file(path, std::ios::binary);
    file << "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\n";
    for (int i = 0; i < paths; ++i)
        file << "PathObject p" << i << "\r\nM\t" << i % 997 << "\t" << i % 13 << "\r\nL\t" << i % 89
             << "\t7\r\nL\t" << i % 61 << "\t" << i % 83 << "\r\nS\r\n\r\n";
    file << "VelmarEnd\r\n";
}

TEST_F(ResourceLimitsTest, APackedExportWithFewThreadsLeftWritesTheSameFile) {
    if (FewThreads(0).empty())
        GTEST_SKIP() << "prlimit (and setpriv for root) are needed";
    // Large enough to be deflated in blocks on several threads.
    const std::string drawing = Scratch("large.velMar");
    WriteDrawing(drawing, 30000);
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

TEST_F(ResourceLimitsTest, EveryOutputShortOfMemorySaysSoAndKeepsTheOldFile) {
    if (!OnPath("prlimit"))
        GTEST_SKIP() << "prlimit is needed";
    const std::string small = Scratch("small.velMar");
    WriteDrawing(small, 1);
    // A sanitizer build maps far more than any limit worth trying.
    const long start = LeastMemory(16, 2048, {"info", small});
    if (start == 0)
        GTEST_SKIP() << "velmar-cli does not start with 2 GiB of address space";
    const std::string drawing = Scratch("drawing.velMar");
    WriteDrawing(drawing, 20000);
    const std::string old = "the file before\n";
    for (const char* format : {"velMar", "svg", "emf", "g", "jgs", "png", "pdf"}) {
        const std::string out = Scratch(std::string("out.") + format);
        const std::vector<std::string> args = {"convert", drawing, out};
        const long enough = LeastMemory(start, start + 1024, args);
        ASSERT_GT(enough, 0) << format;
        const std::string written = Content(out);
        // From the least that starts the tool to the least that suffices, in eight steps.
        for (long mib = start; mib < enough; mib += std::max(1L, (enough - start) / 8)) {
            std::ofstream(out, std::ios::binary) << old;
            const CliRun run = WithMemory(mib, args);
            if (run.exitCode == 0) {
                EXPECT_EQ(Content(out), written) << format << " with " << mib << " MiB";
                continue;
            }
            EXPECT_EQ(run.exitCode, 1) << format << " with " << mib << " MiB: " << run.err;
            // Reading the drawing and packing the exchange file have messages of their own.
            EXPECT_TRUE(std::regex_search(
                run.err, std::regex("^velmar-cli: (Nicht genug|Nicht genügend|Zu wenig) Speicher")))
                << format << " with " << mib << " MiB: " << run.err;
            EXPECT_EQ(Content(out), old) << format << " with " << mib << " MiB";
        }
    }
}

} // namespace
