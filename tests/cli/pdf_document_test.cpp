// The PDF file as a document, read back with the PDF tools a user has: the page of the drawing's
// size, strokes and dashes in points, the label as text in an embedded subset font, and the
// document's title and creator.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace velmar::clitest;

// A frame of 1232 × 929 points with a 2 pt pen (larger than A4), a dashed 1 pt line, a blue
// square, a label with umlauts and a hotspot.
const std::string kPoster = std::string(VELMAR_TEST_DATA) + "/cli/poster.velMar";

std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return out;
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, pipe.get())) > 0;)
        out.append(block, n);
    return out;
}

class PdfDocumentTest : public CliFixture {
protected:
    std::string Convert(const std::vector<std::string>& extra = {}) {
        const std::string pdf = Scratch("poster.pdf");
        std::vector<std::string> args = {"convert", kPoster, pdf};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return pdf;
    }
};

TEST_F(PdfDocumentTest, ThePageIsTheDrawingWithItsMargin) {
    const std::string info = Output("pdfinfo " + Quote(Convert()));
    // 1232 + 2 pt of pen + 2 × 10 pt of margin.
    EXPECT_NE(info.find("Page size:       1254 x 951 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           poster\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Velmar " VELMAR_VERSION "\n"), std::string::npos) << info;
}

TEST_F(PdfDocumentTest, PaperSizesTurnAndShrinkTheDrawingToFit) {
    const struct {
        const char* page;
        const char* size;
    } kPages[] = {{"a4", "841.89 x 595.276 pts"},
                  {"a3", "1190.55 x 841.89 pts"},
                  {"letter", "792 x 612 pts"},
                  {"drawing", "1254 x 951 pts"}};
    for (const auto& [page, size] : kPages) {
        const std::string info = Output("pdfinfo " + Quote(Convert({"--page", page})));
        EXPECT_NE(info.find(std::string("Page size:       ") + size), std::string::npos) << page << info;
    }
    const CliRun bad = Cli({"convert", kPoster, Scratch("x.pdf"), "--page", "a5"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("'a5' ist keine Seite"), std::string::npos) << bad.err;
}

TEST_F(PdfDocumentTest, StrokesAndDashesKeepTheirWidthsInPoints) {
    const std::string plain = Scratch("plain.pdf");
    ASSERT_EQ(
        std::system(("qpdf --qdf --object-streams=disable " + Quote(Convert()) + " " + Quote(plain)).c_str()),
        0);
    const std::string content = Content(plain);
    EXPECT_NE(content.find("\n2 w\n"), std::string::npos);
    EXPECT_NE(content.find("\n1 w\n"), std::string::npos);
    EXPECT_NE(content.find("[ 6 3] 0 d"), std::string::npos);
    // The page's own matrix only turns the y axis: the widths are not scaled.
    EXPECT_NE(content.find("1 0 0 -1 0 951 cm"), std::string::npos);
}

TEST_F(PdfDocumentTest, TheLabelIsTextInAnEmbeddedSubsetFont) {
    const std::string pdf = Convert();
    const std::string fonts = Output("pdffonts " + Quote(pdf));
    // name, type, encoding, then embedded, subset and Unicode map: yes yes yes.
    const std::size_t subset = fonts.find("+LiberationSans ");
    ASSERT_NE(subset, std::string::npos) << fonts;
    EXPECT_NE(fonts.find("yes yes yes", subset), std::string::npos) << fonts;
    const std::string text = Output("pdftotext " + Quote(pdf) + " -");
    EXPECT_NE(text.find("Größe der Maße\n"), std::string::npos) << text;
}

} // namespace
