// velmar-cli apply … print: the exact coordinates after an operation, here the isometric
// projection of a square of side 10 about its centre.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::string Scratch() {
    return (std::filesystem::temp_directory_path() / ("velmar-print-" + std::to_string(getpid()) + ".velMar"))
        .string();
}

std::string ApplyAndPrint(const std::string& arguments) {
    const std::string command = std::string(VELMAR_CLI) + " apply " + VELMAR_TEST_DATA +
                                "/editing/square-and-line.velMar " + Scratch() + " " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 256> buffer;
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()))
        output += buffer.data();
    return output;
}

TEST(PrintOperation, IsoProjectionsToSixDecimals) {
    const struct {
        const char* mode;
        const char* nodes;
    } cases[] = {
        {"left", "  0 6 -4.330127 -2.500000\n  1 2 4.330127 -7.500000\n"
                 "  2 2 4.330127 2.500000\n  3 2 -4.330127 7.500000\n"},
        {"top1", "  0 6 0.000000 -5.000000\n  1 2 8.660254 0.000000\n"
                 "  2 2 0.000000 5.000000\n  3 2 -8.660254 0.000000\n"},
        {"top2", "  0 6 -8.660254 0.000000\n  1 2 0.000000 -5.000000\n"
                 "  2 2 8.660254 0.000000\n  3 2 0.000000 5.000000\n"},
    };
    for (const auto& c : cases) {
        const std::string output = ApplyAndPrint(std::string("select-name square iso ") + c.mode + " print");
        EXPECT_NE(output.find(std::string("Pfad mit 5 Knoten\n") + c.nodes), std::string::npos)
            << c.mode << ":\n"
            << output;
    }
    std::filesystem::remove(Scratch());
}

} // namespace
