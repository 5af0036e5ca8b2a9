// velmar-cli as a script uses it: exit codes, one-line errors, output only on success.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmar::clitest;

// Runs the built command line program on example and damaged drawings and judges it by exit code,
// error text and written files. Exit code 0 stands for success, 1 for input or output that cannot
// be processed, 2 for a wrong command line. Example and Data find the stored inputs, while results
// go into the scratch folder of the running test, so files from one run can be read by a later run
// in the same test. Checks that a file does not exist rely on that folder being empty at the
// start.
std::string Example(const std::string& name) {
    return std::string(VELMAR_SOURCE_DIR) + "/examples/" + name;
}

std::string Data(const std::string& name) {
    return std::string(VELMAR_TEST_DATA) + "/cli/" + name;
}

class CliTest : public CliFixture {
protected:
    std::string Out(const std::string& name) const { return Scratch(name); }
};

// Content reads in binary, so line ends and number formats must survive reading and writing byte
// for byte.
TEST_F(CliTest, ConvertingANativeFileGivesTheSameText) {
    for (const char* name : {"isobox.velMar", "label.velMar", "layers.velMar"}) {
        CliRun run = Cli({"convert", Example(name), Out(name)});
        EXPECT_EQ(run.exitCode, 0) << name << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Content(Out(name)), Content(Example(name))) << name;
    }
}

TEST_F(CliTest, PicturesAreSmoothUnlessWholePixelsAreAsked) {
    ASSERT_EQ(Cli({"convert", Example("label.velMar"), Out("smooth.png")}).exitCode, 0);
    ASSERT_EQ(Cli({"convert", Example("label.velMar"), Out("aliased.png"), "--aliased"}).exitCode, 0);
    // The option comes before the file names here and after them above; both places must give the
    // same bytes, which also needs the picture writer to be repeatable.
    ASSERT_EQ(Cli({"convert", "--aliased", Example("label.velMar"), Out("again.png")}).exitCode, 0);
    EXPECT_NE(Content(Out("smooth.png")), Content(Out("aliased.png")));
    EXPECT_EQ(Content(Out("again.png")), Content(Out("aliased.png")));
}

TEST_F(CliTest, ConvertWritesEveryOutputKind) {
    struct Case {
        std::vector<std::string> extra;
        std::string name;
        std::string start;
    };
    // Expected first bytes by file extension. BOX.SVG shows that the case of the extension does
    // not matter. Starts with binary bytes are given an explicit length, because a zero byte would
    // otherwise end the string early, leaving one byte of the four for box.emf.
    const Case cases[] = {
        {{}, "box.svg", "<?xml"},
        {{}, "box.g", std::string("sz\x01\x01", 4)},
        {{"--plain"}, "box.jgs", "% JGS"},
        {{"--plain"}, "BOX.SVG", "<?xml"},
        {{}, "box.png", "\x89PNG"},
        {{}, "box.pdf", "%PDF"},
        {{}, "box.emf", std::string("\x01\0\0\0", 4)},
        {{"--aliased"}, "aliased.png", "\x89PNG"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"convert", Example("isobox.velMar"), Out(c.name)};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        CliRun run = Cli(args);
        EXPECT_EQ(run.exitCode, 0) << c.name << run.err;
        // substr from 0 accepts content shorter than the expected start, so an empty file fails
        // the comparison instead of throwing.
        EXPECT_EQ(Content(Out(c.name)).substr(0, c.start.size()), c.start) << c.name;
    }
    // Exchange files are read back, packed or plain.
    for (const char* name : {"box.g", "box.jgs"}) {
        // Reads the files the loop above left in the scratch folder; 4 is the number of paths in
        // isobox.velMar.
        CliRun run = Cli({"info", Out(name)});
        EXPECT_EQ(run.exitCode, 0) << name << run.err;
        EXPECT_NE(run.out.find("Pfade: 4\n"), std::string::npos) << run.out;
    }
}

TEST_F(CliTest, ApplyRunsOperationsInOrderAndWritesOnlyOnSuccess) {
    // The selection made by one operation is what the next one works on: deleting the path named
    // Kante leaves 3 of the 4 paths.
    CliRun run =
        Cli({"apply", Example("isobox.velMar"), Out("one.velMar"), "select-name", "Kante", "delete"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    CliRun info = Cli({"info", Out("one.velMar")});
    EXPECT_NE(info.out.find("Pfade: 3\n"), std::string::npos) << info.out;

    // The first operation is valid and the second has a bad angle; the run must still leave no
    // file behind.
    CliRun bad = Cli({"apply", Example("isobox.velMar"), Out("two.velMar"), "select-all", "rotate", "quer"});
    EXPECT_EQ(bad.exitCode, 2);
    // rfind with position 0 can match just at the start, so this tests for a prefix, here one that
    // names the failing operation.
    EXPECT_EQ(bad.err.rfind("velmar-cli: 'rotate': ", 0), 0u) << bad.err;
    EXPECT_FALSE(fs::exists(Out("two.velMar")));
}

TEST_F(CliTest, InfoListsLayersCountsAndBounds) {
    CliRun run = Cli({"info", Example("layers.velMar")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The hidden layer is listed and counted like the visible ones. The layers' 2 + 20 + 2 objects
    // equal the 20 paths, 2 texts and 2 hotspots; the 3 groups are not part of that sum.
    EXPECT_EQ(run.out, "Ebenen: 3\n"
                       "Ebene 1 \"Hintergrund\" sichtbar, 2 Objekte\n"
                       "Ebene 2 \"Teile\" sichtbar, 20 Objekte\n"
                       "Ebene 3 \"Beschriftung\" verborgen, 2 Objekte\n"
                       "Pfade: 20\n"
                       "Texte: 2\n"
                       "Hotspots: 2\n"
                       "Gruppen: 3\n"
                       "Grenzen: links 0, unten 0, rechts 595, oben 842\n");
}

TEST_F(CliTest, InfoOnAnEmptyDrawing) {
    CliRun run = Cli({"info", Data("empty.velMar")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Ebenen: 1\n"
                       "Ebene 1 \"\" sichtbar, 0 Objekte\n"
                       "Pfade: 0\nTexte: 0\nHotspots: 0\nGruppen: 0\n"
                       "Grenzen: keine\n");
    // An empty drawing has no picture: a one-line message and no file.
    CliRun picture = Cli({"convert", Data("empty.velMar"), Out("empty.png")});
    // Code 1 and not 2: the command line is correct, the drawing just has nothing to show.
    EXPECT_EQ(picture.exitCode, 1);
    EXPECT_EQ(picture.err, "velmar-cli: Die Zeichnung ist leer; es gibt kein Bild zu schreiben.\n");
    EXPECT_FALSE(fs::exists(Out("empty.png")));
    // Nor has a drawing too large for one: the message says so instead of blaming the file.
    std::ofstream wide(Out("wide.velMar"), std::ios::binary);
    wide << "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\nPathObject a\r\nM\t0\t0\r\nL\t20000\t0\r\nS\r\n"
         << "\r\nVelmarEnd\r\n";
    // Closing writes out the buffer; the program is another process and would otherwise find an
    // incomplete file.
    wide.close();
    CliRun large = Cli({"convert", Out("wide.velMar"), Out("wide.png")});
    EXPECT_EQ(large.exitCode, 1);
    EXPECT_EQ(large.err,
              "velmar-cli: Die Zeichnung ist zu groß für ein Bild (höchstens 20000 Pixel je Seite).\n");
    EXPECT_FALSE(fs::exists(Out("wide.png")));
}

// Covers a missing or unknown command, too few or too many files, an output extension without a
// writer, and apply without operations or with an unknown one.
TEST_F(CliTest, BadUsageIsExitCodeTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"paint", Example("isobox.velMar")},
        {"convert", Example("isobox.velMar")},
        {"convert", Example("isobox.velMar"), Out("out.txt")},
        {"convert", Example("isobox.velMar"), Out("a.velMar"), Out("b.velMar")},
        {"info"},
        {"info", Example("isobox.velMar"), Example("label.velMar")},
        {"apply", Example("isobox.velMar"), Out("out.velMar")},
        {"apply", Example("isobox.velMar"), Out("out.velMar"), "no-such-operation"},
    };
    for (const auto& args : cases) {
        CliRun run = Cli(args);
        std::string shown = args.empty() ? "(none)" : args[0];
        EXPECT_EQ(run.exitCode, 2) << shown;
        // This check also catches an empty error text: there find gives npos and size() - 1 wraps
        // to the same value, so the one-line check below would pass.
        EXPECT_EQ(run.err.rfind("velmar-cli: ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err; // one line
    }
    EXPECT_FALSE(fs::exists(Out("out.velMar")));
    EXPECT_FALSE(fs::exists(Out("a.velMar")));
}

// The commands are well formed but a file cannot be read or, with no-folder, cannot be created;
// both count as code 1.
TEST_F(CliTest, BadInputIsExitCodeOneAndWritesNothing) {
    const std::vector<std::vector<std::string>> cases = {
        {"convert", Out("missing.velMar"), Out("out.velMar")},
        {"convert", Data("not-a-drawing.velMar"), Out("out.velMar")},
        {"convert", Example("isobox.velMar"), Out("no-folder/out.velMar")},
        {"info", Data("not-a-drawing.velMar")},
    };
    for (const auto& args : cases) {
        CliRun run = Cli(args);
        EXPECT_EQ(run.exitCode, 1) << args[1];
        EXPECT_EQ(run.err.rfind("velmar-cli: ", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(fs::exists(Out("out.velMar")));
}

TEST_F(CliTest, HostileFilesAreReadTolerantly) {
    std::ofstream deep(Out("deep.velMar"), std::ios::binary);
    deep << "Velmar Version 1.0\r\n";
    // The groups are opened and never closed. At this depth, code that calls itself once per level
    // could run out of stack.
    for (int i = 0; i < 100000; ++i)
        deep << "Group\r\n";
    // 2147483648 is one more than a 32-bit signed integer can hold.
    deep << "M 0 0\r\nL 1 1\r\nB\r\nP 2147483648\r\n";
    deep.close();
    for (const std::string& file : {Data("truncated.velMar"), Data("garbage.velMar"), Out("deep.velMar")}) {
        CliRun run = Cli({"convert", file, Out("out.velMar")});
        // A crash would show as another exit code, so 0 proves that the program came through. The
        // info run then shows that what was written can be read again.
        EXPECT_EQ(run.exitCode, 0) << file << run.err;
        CliRun again = Cli({"info", Out("out.velMar")});
        EXPECT_EQ(again.exitCode, 0) << file << again.err;
    }
}

// What could be read is kept, with a warning; --strict makes the warning fail the run.
TEST_F(CliTest, ADamagedFileIsAWarningAndWithStrictAFailure) {
    // The line number belongs to truncated.velMar; editing that file may change it.
    const std::string warning =
        "velmar-cli: Die Datei ist unvollständig oder beschädigt; geladen wurde, was lesbar war. Das Lesen "
        "endete in Zeile 40.\n";
    const std::string truncated = Data("truncated.velMar");
    // The first element spells out its type because the compiler cannot deduce one for the list
    // from nested braces alone.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"convert", truncated, Out("out.svg")},
          {"info", truncated},
          {"apply", truncated, Out("out.svg"), "select-all", "rotate", "10"}}) {
        CliRun run = Cli(command);
        EXPECT_EQ(run.exitCode, 0) << command[0];
        EXPECT_EQ(run.err, warning) << command[0];
        std::vector<std::string> strict = command;
        // The option goes last, even behind the operations of apply, and must not be taken for an
        // argument of rotate.
        strict.push_back("--strict");
        // The run without --strict may have left this file, which would spoil the check below that
        // the strict run writes none. For info there is nothing to remove, which is no error.
        fs::remove(Out("out.svg"));
        run = Cli(strict);
        EXPECT_EQ(run.exitCode, 1) << command[0];
        EXPECT_EQ(run.err, warning) << command[0];
        EXPECT_EQ(run.out, "") << command[0];
        EXPECT_FALSE(fs::exists(Out("out.svg"))) << command[0];
    }
    // An undamaged file passes with --strict, so the option alone does not cause a failure.
    const CliRun whole = Cli({"convert", Example("isobox.velMar"), Out("out.svg"), "--strict"});
    EXPECT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_EQ(whole.err, "");
}

} // namespace
