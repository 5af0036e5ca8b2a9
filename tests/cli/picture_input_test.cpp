// velmar-cli reads SVG pictures and DXF drawings as new drawings.
#include "CliFixture.h"

#include <fstream>

namespace velmar::clitest {
namespace {

using PictureInputTest = CliFixture;

// Feeds small SVG and DXF texts to the convert command and looks at what comes out as a drawing.
// Each case is written to a scratch file under its own name, converted to one shared output path,
// and then checked either for a piece of the written drawing or for a piece of the error message.
// Layer names have to survive the conversion, from the inkscape label as from DXF group code 8.
TEST_F(PictureInputTest, ConvertReadsSvgAndDxfAndRefusesBrokenOnesWithoutOutput) {
    struct Case {
        const char* name;
        const char* content;
        int exitCode;
        const char* expected; // in the written drawing, or on standard error
    } cases[] = {
        {"bild.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' "
         "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' "
         "width='10' height='10'><g inkscape:groupmode='layer' inkscape:label='Skizze'><rect width='5' "
         "height='5'/></g></svg>",
         0, "Layer EVP Skizze"},
        {"plan.dxf",
         "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nUmriss\n10\n0\n20\n0\n11\n10\n21\n0\n0\nENDSEC\n0\nEOF\n", 0,
         "Layer EVP Umriss"},
        // Told by their content under other names.
        {"bild.xml",
         "\xEF\xBB\xBF<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
         "<rect width='5' height='5'/></svg>",
         0, "\r\nM\t"},
        {"plan.txt",
         "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n  8\r\nSchnitt\r\n 10\r\n0\r\n 20\r\n0\r\n"
         " 11\r\n10\r\n 21\r\n0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n",
         0, "Layer EVP Schnitt"},
        {"kaputt.svg", "<svg", 1, "konnte nicht gelesen werden. Die Datei ist kein lesbares XML."},
        {"kaputt.dxf", "kein DXF", 1, "konnte nicht gelesen werden. Die Datei ist keine DXF-Zeichnung."},
    };
    for (const Case& c : cases) {
        const std::string in = Scratch(c.name), out = Scratch("out.velMar");
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the tool opens the file.
        std::ofstream(in, std::ios::binary) << c.content;
        // The output path is shared by the cases: without this, the drawing made from plan.txt
        // would still be there when kaputt.svg is expected to leave none.
        fs::remove(out);
        const CliRun run = Cli({"convert", in, out});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
        if (c.exitCode == 0) {
            EXPECT_NE(Content(out).find(c.expected), std::string::npos) << c.name;
        } else {
            EXPECT_FALSE(fs::exists(out)) << c.name;
            EXPECT_NE(run.err.find(c.expected), std::string::npos) << c.name << ": " << run.err;
        }
    }
}

} // namespace
} // namespace velmar::clitest
