// velmar-cli in scripts: many files in one run, options anywhere, inputs told by content, info as
// JSON, a word about operations that found nothing selected, picture sizes and backgrounds, and
// the German counts of its messages.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace velmar::clitest;

// Runs the tool on example drawings and on small files written here, and checks the exit code,
// both output streams and the files left behind. Across the tests, 0 stands for a finished run, 1
// for an input or operation that failed, and 2 for a command line that was refused. Text results
// are compared as strings, pictures go through ReadPng into PngFacts, and the JSON of info is
// handed to python3. Within a test the order of the calls matters, because later runs read or
// overwrite files that earlier ones made.
std::string Example(const std::string& name) {
    return std::string(VELMAR_SOURCE_DIR) + "/examples/" + name;
}

struct PngFacts {
    unsigned width = 0, height = 0;
    png_uint_32 dotsPerMetreX = 0, dotsPerMetreY = 0;
    // Stays -1 when the picture carries no pHYs chunk, because png_get_pHYs then leaves its
    // outputs alone. The libpng value for an unknown unit is 0, so the two cases remain distinct.
    int unit = -1;
    bool alpha = false;
    // Stays -1 for a picture without an alpha channel, so 0 can only come from a corner pixel that
    // is fully transparent.
    int cornerAlpha = -1;
};

// Takes the header values and the first pixel row, which is enough for the corner. False means the
// file could not be opened or libpng reported an error.
bool ReadPng(const std::string& path, PngFacts& facts) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error in the calls below by jumping back here, so both the read struct and
    // the file are released on this path as well.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    // These three requests bring every colour type to 8-bit RGB, with a fourth byte where there is
    // alpha. That layout is why the fourth byte of the row is the alpha of the top left pixel.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_read_info(png, info);
    facts.width = png_get_image_width(png, info);
    facts.height = png_get_image_height(png, info);
    png_get_pHYs(png, info, &facts.dotsPerMetreX, &facts.dotsPerMetreY, &facts.unit);
    // Asked before png_read_update_info, so it tells the colour type stored in the file, not the
    // one the expansion above produces.
    facts.alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0;
    // Puts the requested conversions into effect. The row size asked for next would otherwise be
    // that of the stored row, which can be shorter than the one png_read_row writes.
    png_read_update_info(png, info);
    std::vector<png_byte> row(png_get_rowbytes(png, info));
    png_read_row(png, row.data(), nullptr);
    if (facts.alpha)
        facts.cornerAlpha = row[3];
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return true;
}

class ScriptFeaturesTest : public CliFixture {};

TEST_F(ScriptFeaturesTest, ConvertsManyFilesIntoAFolderAndGoesOnAfterAFailure) {
    const std::string broken = Scratch("kaputt.velMar");
    std::ofstream(broken) << "keine Zeichnung, aber lang genug für den Kopf\n";
    // The broken file stands between two good ones, so label.svg can exist only if the run went on
    // after the failure.
    const CliRun run = Cli({"convert", "--to", "svg", "--out-dir", Scratch("aus"), Example("isobox.velMar"),
                            broken, Example("label.velMar")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("1 Datei von 3 nicht gewandelt."), std::string::npos) << run.err;
    // rfind with position 0 can match only at the very start, which makes it a test for a prefix.
    EXPECT_EQ(Content(Scratch("aus/isobox.svg")).rfind("<?xml", 0), 0u);
    EXPECT_EQ(Content(Scratch("aus/label.svg")).rfind("<?xml", 0), 0u);
    EXPECT_FALSE(fs::exists(Scratch("aus/kaputt.svg")));
    // Two inputs of one name: the second is skipped, not written over the first.
    const CliRun twice = Cli({"convert", Example("label.velMar"), Scratch("aus/label.svg"), "--to", "png",
                              "--out-dir", Scratch("png")});
    // The SVG made above has the stem label too, so both inputs would end up as png/label.png. The
    // clash makes the run end with 1, though the first picture is kept.
    EXPECT_EQ(twice.exitCode, 1) << twice.err;
    EXPECT_NE(twice.err.find("schon geschrieben"), std::string::npos) << twice.err;
    EXPECT_TRUE(fs::exists(Scratch("png/label.png")));
    // With a folder as the target no output name tells the format, so leaving out --to is refused
    // as wrong usage.
    EXPECT_EQ(Cli({"convert", "--out-dir", Scratch("x"), Example("label.velMar")}).exitCode, 2);
}

TEST_F(ScriptFeaturesTest, OptionsGoAnywhereAndTwoDashesEndThem) {
    const std::string out = Scratch("-box.png");
    // Behind the two dashes come the output path and the operations, among them -10, which has to
    // reach move as a number.
    const CliRun run =
        Cli({"apply", Example("isobox.velMar"), "--to", "png", "--", out, "select-all", "move", "-10", "5"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(out));
    EXPECT_EQ(Cli({"convert", Example("isobox.velMar"), Scratch("a.g"), "--plain"}).exitCode, 0);
    EXPECT_EQ(Content(Scratch("a.g")).rfind("% JGS", 0), 0u);
    const CliRun unknown =
        Cli({"apply", Example("isobox.velMar"), Scratch("b.velMar"), "select-all", "--colour"});
    // An unknown option is refused even when it stands behind the operations, where it could pass
    // for one of their words.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("unbekannte Option '--colour'"), std::string::npos) << unknown.err;
    for (const char* version : {"-V", "-v", "--version"})
        EXPECT_EQ(Cli({version}).out, "velmar-cli " VELMAR_VERSION "\n") << version;
}

TEST_F(ScriptFeaturesTest, AnInputOfAnotherExtensionIsReadByContent) {
    const std::string exchange = Scratch("box.g"), native = Scratch("box.velMar");
    // Both files are written under their proper extensions first, since the output format follows
    // from the name. Only the renaming makes the extension useless to the reader.
    ASSERT_EQ(Cli({"convert", Example("isobox.velMar"), exchange}).exitCode, 0);
    ASSERT_EQ(Cli({"convert", Example("isobox.velMar"), native}).exitCode, 0);
    fs::rename(exchange, Scratch("box.dat"));
    fs::rename(native, Scratch("box.txt"));
    for (const char* renamed : {"box.dat", "box.txt"}) {
        const CliRun info = Cli({"info", Scratch(renamed)});
        EXPECT_EQ(info.exitCode, 0) << renamed << info.err;
        EXPECT_NE(info.out.find("Pfade: 4"), std::string::npos) << renamed << info.out;
    }
    std::ofstream(Scratch("notes.txt")) << "Einkaufsliste\n";
    const CliRun other = Cli({"info", Scratch("notes.txt")});
    // The command line was right and the input was not, hence 1 and not 2.
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_NE(other.err.find("ist weder eine Velmar-Datei noch eine Austauschdatei"), std::string::npos)
        << other.err;
}

TEST_F(ScriptFeaturesTest, InfoAsJsonListsLayersAndObjects) {
    const CliRun run = Cli({"info", "--json", Example("layers.velMar")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string json = Scratch("info.json");
    std::ofstream(json) << run.out;
    // Python's reader checks the syntax and picks out what a script would.
    const std::string check =
        "python3 -c \"import json,sys; d=json.load(open(sys.argv[1])); l=d['layers']; "
        "print(len(l), l[0]['name'], l[2]['visible'], l[0]['locked'], l[0]['objects'][0]['kind'], "
        "l[0]['objects'][0]['nodes'], "
        "l[0]['objects'][1]['style']['dash'], l[1]['objects'][0]['kind'], d['bounds']['right'])\" " +
        Quote(json) + " >" + Quote(Scratch("facts"));
    // Python ends with an error on bad syntax as well as on a missing key, so either stops the
    // test here, before the facts are read.
    ASSERT_EQ(std::system(check.c_str()), 0) << run.out;
    // In the order of the print call: three layers, the first named Hintergrund, the third hidden,
    // the first not locked, a path of five nodes, a dash of 6 and 3, a group in the second layer,
    // and the right edge at 595.
    EXPECT_EQ(Content(Scratch("facts")), "3 Hintergrund False False path 5 [6, 3] group 595\n");
}

// A text of an old or damaged file that is not UTF-8 still gives a document JSON readers take.
TEST_F(ScriptFeaturesTest, InfoAsJsonStaysUtf8) {
    const std::string in = Scratch("latin1.velMar");
    // Apart from plain letters the text holds a lone FC byte, a three-byte sequence cut off after
    // two, a valid ä, and an encoded surrogate, which UTF-8 forbids.
    std::ofstream(in, std::ios::binary)
        << "Velmar Version 1.0\r\n\r\nLayer EVP L\r\n\r\nTextObject t\r\n"
           "Text F 1 2 M\xfcller \xe2\x82 \xc3\xa4 \xed\xa0\x80\r\n\r\nVelmarEnd\r\n";
    // Input and output are the same file. The bad bytes must survive this rewrite, while the new
    // layer brings a valid name that info has to leave as it is.
    ASSERT_EQ(Cli({"apply", in, in, "layer-new", "Maße", "select-all", "move-to-layer", "Maße"}).exitCode, 0);
    const CliRun run = Cli({"info", "--json", in});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("{\"name\": \"Maße\""), std::string::npos) << run.out;
    // Each bad byte becomes one U+FFFD: one for the lone byte, two for the cut sequence, three for
    // the surrogate. The valid ä passes unchanged.
    EXPECT_NE(run.out.find("\"M\xEF\xBF\xBDller \xEF\xBF\xBD\xEF\xBF\xBD \xC3\xA4 "
                           "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""),
              std::string::npos)
        << run.out;
}

TEST_F(ScriptFeaturesTest, AnOperationWithNothingSelectedSaysSo) {
    const std::string out = Scratch("out.velMar");
    const CliRun run = Cli({"apply", Example("isobox.velMar"), out, "rotate", "30"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "velmar-cli: Nichts ausgewählt: rotate\n");
    EXPECT_TRUE(fs::exists(out));
    // Without this the file of the run before would still be there, and its absence after the
    // strict run could not be checked.
    fs::remove(out);
    const CliRun strict = Cli({"apply", "--strict", Example("isobox.velMar"), out, "delete"});
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_EQ(strict.err, "velmar-cli: Nichts ausgewählt: delete\n");
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(Cli({"apply", Example("isobox.velMar"), out, "select-all", "rotate", "30"}).err, "");
}

TEST_F(ScriptFeaturesTest, PictureResolutionSizeAndBackground) {
    const std::string png = Scratch("box.png");
    ASSERT_EQ(Cli({"convert", Example("isobox.velMar"), png}).exitCode, 0);
    PngFacts at96, at300, wide, clear;
    ASSERT_TRUE(ReadPng(png, at96));
    // Writes over the same picture, which is why the facts of the 96 dpi run were read before.
    ASSERT_EQ(Cli({"convert", "--dpi", "300", Example("isobox.velMar"), png}).exitCode, 0);
    ASSERT_TRUE(ReadPng(png, at300));
    EXPECT_EQ(at96.unit, PNG_RESOLUTION_METER);
    // An inch is 0.0254 m: 96 / 0.0254 = 3779.5, rounded to 3780, and 300 / 0.0254 = 11811.02,
    // rounded to 11811.
    EXPECT_EQ(at96.dotsPerMetreX, 3780u);
    EXPECT_EQ(at300.dotsPerMetreX, 11811u);
    EXPECT_EQ(at300.dotsPerMetreY, 11811u);
    // The drawing without its margin of 10 pixels grows with the resolution.
    EXPECT_NEAR((at300.width - 20.0) / (at96.width - 20.0), 300.0 / 96, 0.02);
    ASSERT_EQ(Cli({"convert", Example("isobox.velMar"), png, "--width", "1000"}).exitCode, 0);
    ASSERT_TRUE(ReadPng(png, wide));
    EXPECT_EQ(wide.width, 1000u);
    // The width covers the whole picture, so 980 of the 1000 pixels are left for the drawing. The
    // height without its margin must grow by the same factor, give or take the rounding to whole
    // pixels.
    EXPECT_NEAR(wide.height - 20.0, (1000 - 20.0) * (at96.height - 20.0) / (at96.width - 20.0), 3);
    ASSERT_EQ(Cli({"convert", Example("isobox.velMar"), png, "--background", "transparent"}).exitCode, 0);
    ASSERT_TRUE(ReadPng(png, clear));
    EXPECT_TRUE(clear.alpha);
    EXPECT_EQ(clear.cornerAlpha, 0);
    EXPECT_FALSE(at96.alpha);
    const std::vector<std::vector<std::string>> refused = {
        {"--dpi", "0"}, {"--width", "1.5"}, {"--background", "rosa"}, {"--area", "welt"}, {"--dpi"}};
    for (const std::vector<std::string>& words : refused) {
        // The refused words go to the end of the line, so that the lone --dpi has nothing behind
        // it to take as its value.
        std::vector<std::string> args = {"convert", Example("isobox.velMar"), png};
        args.insert(args.end(), words.begin(), words.end());
        EXPECT_EQ(Cli(args).exitCode, 2) << words[0];
    }
    // The selection alone, or a word when there is none.
    EXPECT_EQ(
        Cli({"apply", Example("isobox.velMar"), png, "--area", "selection", "select-name", "links"}).exitCode,
        0);
    // Here no operation selects anything, so the area would be empty and the run fails.
    const CliRun none = Cli({"convert", Example("isobox.velMar"), png, "--area", "selection"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("Nichts ausgewählt"), std::string::npos) << none.err;
}

// Every message that counts says "1 X" in the singular and any other number in the plural.
TEST_F(ScriptFeaturesTest, CountsAreGermanSingularOrPlural) {
    const std::string one = Scratch("one.velMar");
    std::ofstream(one)
        << "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\nPathObject p\r\nM\t0\t0\r\nL\t1\t1\r\nS\r\n\r\n"
           "VelmarEnd\r\n";
    // The ends of the expected texts matter: the space after Argument and the line break after
    // Objekt keep the plural forms from matching.
    const struct {
        std::vector<std::string> args;
        std::string expected;
    } kCases[] = {
        {{"apply", Example("isobox.velMar"), Scratch("o.velMar"), "rotate"},
         "'rotate' braucht mindestens 1 Argument "},
        {{"apply", Example("isobox.velMar"), Scratch("o.velMar"), "stretch", "1"},
         "'stretch' braucht mindestens 2 Argumente "},
        {{"info", one}, "Ebene 1 \"A\" sichtbar, 1 Objekt\n"},
        {{"info", Example("isobox.velMar")}, "Ebene 1 \"Kiste\" sichtbar, 7 Objekte\n"},
        {{"convert", "--to", "svg", "--out-dir", Scratch("d"), Scratch("fehlt.velMar"), one},
         "1 Datei von 2 nicht gewandelt."},
        {{"convert", "--to", "svg", "--out-dir", Scratch("d"), Scratch("fehlt.velMar"),
          Scratch("fehlt2.velMar")},
         "2 Dateien von 2 nicht gewandelt."},
    };
    // info reports on standard output and complaints go to standard error, so the text is looked
    // for in both joined together.
    for (const auto& [args, expected] : kCases) {
        const CliRun run = Cli(args);
        EXPECT_NE((run.out + run.err).find(expected), std::string::npos) << expected << "\n"
                                                                         << run.out << run.err;
    }
}

} // namespace
