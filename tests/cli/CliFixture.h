// Running velmar-cli from a test: a scratch folder per test, the words of the command quoted for
// the shell, and the exit code with both output streams.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velmar::clitest {

namespace fs = std::filesystem;

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CliFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("velmar-cli-" + std::to_string(::getpid()) + "-" +
                                               test->test_suite_name() + "-" + test->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Scratch(const std::string& name) const { return (folder_ / name).string(); }

    // Runs velmar-cli with the given words.
    CliRun Cli(const std::vector<std::string>& args) const { return CliIn({}, args, {}); }

    // The same with environment assignments for the shell ("DISPLAY=:1") and, unless empty, the
    // file that standard input reads.
    CliRun CliIn(const std::string& environment, const std::vector<std::string>& args,
                 const std::string& input) const {
        std::string command = environment + " " + Quote(VELMAR_CLI);
        for (const std::string& arg : args)
            command += " " + Quote(arg);
        if (!input.empty())
            command += " <" + Quote(input);
        command += " >" + Quote(Scratch("stdout")) + " 2>" + Quote(Scratch("stderr"));
        const int status = std::system(command.c_str());
        CliRun run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = Content(Scratch("stdout"));
        run.err = Content(Scratch("stderr"));
        fs::remove(Scratch("stdout"));
        fs::remove(Scratch("stderr"));
        return run;
    }

    fs::path folder_;
};

} // namespace velmar::clitest
