// velmar-cli on input that is larger than the memory it may use: a message and exit code 1
// instead of an abort.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace velmar::clitest;

class HostileInputTest : public CliFixture {
protected:
    // Runs the tool with its address space limited to the given KiB.
    CliRun LimitedCli(long kib, const std::string& words) const {
        const std::string command = "ulimit -v " + std::to_string(kib) + "; " + Quote(VELMAR_CLI) + " " +
                                    words + " >" + Quote(Scratch("stdout")) + " 2>" +
                                    Quote(Scratch("stderr"));
        const int status = std::system(("sh -c " + Quote(command)).c_str());
        CliRun run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = Content(Scratch("stdout"));
        run.err = Content(Scratch("stderr"));
        return run;
    }
};

TEST_F(HostileInputTest, ADrawingLargerThanTheMemoryIsReported) {
    constexpr long kLimitKib = 160 * 1024;
    const std::string small = Scratch("small.velMar");
    std::ofstream(small, std::ios::binary)
        << "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\nM\t0\t0\r\nL\t1\t1\r\nB\r\n\r\n"
           "VelmarEnd\r\n";
    // A build with an address sanitizer cannot start at all under such a limit.
    if (LimitedCli(kLimitKib, "info " + Quote(small)).exitCode != 0)
        GTEST_SKIP() << "velmar-cli does not start with " << kLimitKib << " KiB";
    const std::string large = Scratch("large.velMar");
    {
        std::ofstream file(large, std::ios::binary);
        file << "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\n";
        for (int i = 0; i < 1500000; ++i)
            file << "M\t" << i << "\t0\r\nL\t1\t1\r\nB\r\n\r\n";
        file << "VelmarEnd\r\n";
    }
    for (const std::string& words :
         {"info " + Quote(large), "convert " + Quote(large) + " " + Quote(Scratch("out.svg")),
          "apply " + Quote(large) + " " + Quote(Scratch("out.svg")) + " select-all group"}) {
        const CliRun run = LimitedCli(kLimitKib, words);
        EXPECT_EQ(run.exitCode, 1) << words << run.err;
        EXPECT_EQ(run.err.rfind("velmar-cli: Nicht genug Speicher", 0), 0u) << words << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_FALSE(fs::exists(Scratch("out.svg")));
    }
}

TEST_F(HostileInputTest, ValuesThatCannotBeRepresentedAreNeitherMadeNorWritten) {
    const std::string box = Scratch("box.velMar");
    const std::string boxText =
        "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\nPathObject b\r\nM\t0\t0\r\nL\t100\t0\r\n"
        "L\t100\t50\r\nB\r\n\r\nVelmarEnd\r\n";
    std::ofstream(box, std::ios::binary) << boxText;
    const std::string out = Scratch("out.velMar");
    // A map whose result is beyond the numbers is refused with a message, the drawing unchanged.
    for (const std::vector<std::string>& operation : {std::vector<std::string>{"move", "1e308", "0"},
                                                      {"move", "0", "-1e306"},
                                                      {"stretch", "1000", "100", "move", "1e300", "0"}}) {
        std::vector<std::string> args = {"apply", box, out, "select-all"};
        args.insert(args.end(), operation.begin(), operation.end());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.exitCode, 1) << operation[1] << run.err;
        EXPECT_EQ(
            run.err,
            "velmar-cli: Das Ergebnis wäre zu groß, um es darzustellen; die Zeichnung bleibt unverändert.\n");
        EXPECT_FALSE(fs::exists(out));
    }
    // A number argument beyond the range of a double is no number, as nan is.
    for (const char* word : {"1e999", "-1e999", "nan"}) {
        const CliRun run = Cli({"apply", box, out, "select-all", "rotate", word});
        EXPECT_EQ(run.exitCode, 2) << word;
        EXPECT_EQ(run.err.rfind("velmar-cli: 'rotate': Winkel ist keine Zahl: " + std::string(word), 0), 0u)
            << run.err;
        EXPECT_FALSE(fs::exists(out));
    }
    // Large but finite values keep their size; the writers never write inf or nan.
    ASSERT_EQ(Cli({"apply", box, out, "select-all", "property", "SetPenWidth 1e308"}).exitCode, 0);
    EXPECT_NE(Content(out).find("PenWidth 1e+308"), std::string::npos) << Content(out);
    for (const char* name : {"out.svg", "out.g", "out.emf"})
        ASSERT_EQ(Cli({"convert", out, Scratch(name)}).exitCode, 0) << name;
    for (const char* name : {"out.velMar", "out.svg"}) {
        const std::string text = Content(Scratch(name));
        EXPECT_EQ(text.find("inf"), std::string::npos) << name;
        EXPECT_EQ(text.find("nan"), std::string::npos) << name;
    }
    // An object of a file that holds such words is skipped, and the skip reported.
    std::ofstream(box, std::ios::binary)
        << "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\nM\tinf\t1e999\r\n"
           "L\tnan\t-inf\r\nB\r\n\r\nM\t0\t0\r\nL\t1\t1\r\nS\r\n\r\nVelmarEnd\r\n";
    const CliRun run = Cli({"convert", box, out});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err,
              "velmar-cli: Ein Eintrag mit einer unendlichen oder ungültigen Zahl wurde übersprungen, in "
              "Zeile 5.\n");
    EXPECT_NE(Content(out).find("Layer EVP A\r\n\r\nM\t0\t0\r\nL\t1\t1\r\nS\r\n"), std::string::npos)
        << Content(out);
}

// An object with absurd but finite coordinates keeps its values; the page sizes computed from
// them stay finite and the other objects on the page.
TEST_F(HostileInputTest, FarCoordinatesGiveFinitePagesAndClearMessages) {
    const std::string far = Scratch("far.velMar");
    std::ofstream(far, std::ios::binary)
        << "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\nM\t0\t0\r\nL\t100\t0\r\n"
           "L\t100\t100\r\nB\r\n\r\nM\t1e308\t0\r\nL\t-1e308\t5\r\nL\t10\t-1e308\r\nS\r\n"
           "\r\nVelmarEnd\r\n";
    ASSERT_EQ(Cli({"convert", far, Scratch("far.svg")}).exitCode, 0);
    const std::string svg = Content(Scratch("far.svg"));
    EXPECT_NE(svg.find("width=\"2.68e+09\" height=\"1.34e+09\""), std::string::npos) << svg.substr(0, 300);
    const CliRun picture = Cli({"convert", far, Scratch("far.png")});
    EXPECT_EQ(picture.exitCode, 1);
    EXPECT_EQ(picture.err,
              "velmar-cli: Die Zeichnung ist zu groß für ein Bild (höchstens 20000 Pixel je Seite).\n");
    EXPECT_EQ(Cli({"convert", far, Scratch("far.pdf"), "--page", "a4"}).exitCode, 0);
    const CliRun info = Cli({"info", far});
    EXPECT_NE(info.out.find("Grenzen: links -1e+308, unten -1e+308, rechts 1e+308, oben 100"),
              std::string::npos)
        << info.out;
}

// Groups nested as deep as a file keeps them take no further level, from the menu or through the
// projection that groups its selection first.
TEST_F(HostileInputTest, GroupsAreNotNestedBeyondWhatAFileKeeps) {
    const std::string deep = Scratch("deep.velMar");
    {
        std::ofstream file(deep, std::ios::binary);
        file << "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\n";
        for (int i = 0; i < 256; ++i)
            file << "Group\r\n";
        file << "M\t0\t0\r\nL\t1\t1\r\nB\r\n";
        for (int i = 0; i < 256; ++i)
            file << "GroupEnd\r\n";
        file << "\r\nM\t5\t5\r\nL\t6\t6\r\nB\r\n\r\nVelmarEnd\r\n";
    }
    for (const char* command : {"group", "iso"}) {
        std::vector<std::string> args = {"apply", deep, Scratch("out.velMar"), "select-all", command};
        if (std::string(command) == "iso")
            args.push_back("left");
        const CliRun run = Cli(args);
        EXPECT_EQ(run.exitCode, 1) << command << run.err;
        EXPECT_EQ(run.err,
                  "velmar-cli: Die Gruppe wäre tiefer als 256 Ebenen verschachtelt, mehr als eine Datei "
                  "halten kann; es wurde nicht gruppiert.\n");
        EXPECT_FALSE(fs::exists(Scratch("out.velMar")));
    }
}

} // namespace
