// velmar-cli ended by a signal while it makes a file for standard output: its scratch folder goes
// with it, and one that a killed run left is removed by the next run.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace velmar::clitest;

class SignalsTest : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        scratch = folder_ / "tmp";
        fs::create_directory(scratch);
    }

    // Starts the tool with the scratch folder as its temporary folder, standard output discarded.
    pid_t Start(const std::vector<std::string>& args) const {
        const pid_t child = ::fork();
        if (child != 0)
            return child;
        ::setenv("TMPDIR", scratch.c_str(), 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<char*> argv{const_cast<char*>(VELMAR_CLI)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(VELMAR_CLI, argv.data());
        ::_exit(127);
    }

    bool ScratchEmpty() const { return fs::is_empty(scratch); }

    fs::path scratch;
};

TEST_F(SignalsTest, ASignalWhileWritingStandardOutputLeavesNoScratchFolder) {
    // Large enough that making the picture outlasts the look for its folder.
    const std::string drawing = Scratch("large.velMar");
    {
        std::ofstream file(drawing, std::ios::binary);
        file << "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\n";
        for (int i = 0; i < 200000; ++i)
            file << "PathObject p" << i << "\r\nM\t" << i % 997 << "\t" << i % 13 << "\r\nL\t" << i % 89
                 << "\t7\r\nS\r\n\r\n";
        file << "VelmarEnd\r\n";
    }
    int ended = 0;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const pid_t cli = Start({"convert", drawing, "-", "--to", "svg"});
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (ScratchEmpty() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const bool seen = !ScratchEmpty();
        ::kill(cli, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(cli, &status, 0), cli);
        ASSERT_TRUE(seen) << "no scratch folder appeared";
        if (!WIFSIGNALED(status))
            continue; // done before the signal came
        ++ended;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_TRUE(ScratchEmpty()) << signal;
        fs::remove_all(scratch);
        fs::create_directory(scratch);
    }
    EXPECT_GT(ended, 0) << "every run was done before its signal";
}

TEST_F(SignalsTest, TheScratchFolderOfAKilledRunGoesWithTheNextRun) {
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const fs::path left = scratch / ("velmar-cli-" + std::to_string(ended) + "-Ab12Cd");
    fs::create_directory(left);
    std::ofstream(left / "out.svg") << "half";
    const pid_t cli =
        Start({"convert", std::string(VELMAR_SOURCE_DIR) + "/examples/isobox.velMar", "-", "--to", "svg"});
    int status = 0;
    ASSERT_EQ(::waitpid(cli, &status, 0), cli);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(ScratchEmpty());
}

} // namespace
