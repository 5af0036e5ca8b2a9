#include "output/SvgExport.h"

#include "support/LargeDrawing.h"

#include "model/Document.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "platform/Ui.h"
#include "tests/support/RecordingUi.h"
#include "text/TextObject.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmar {
namespace {

// Copies the text out, because the view points into a String that ends with this function.
std::string Svg(Document& document) {
    String out;
    BuildSvg(document, out);
    return std::string(out.View());
}

// The lines of the drawing's elements, between the frame lines.
std::vector<std::string> ElementLines(Document& document) {
    std::vector<std::string> lines;
    std::stringstream text(Svg(document));
    std::string line;
    while (std::getline(text, line, '\n')) {
        // Lines end in CR LF and getline removes just the LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The frame lines start with '<', even the scaling group that has a tab further on. Layer
        // lines, opening and closing, start with a tab and are kept.
        if (line.starts_with("\t"))
            lines.push_back(line);
    }
    return lines;
}

// Nodes go in with their raw type bytes, so a test can set NodeClose on the node it wants. The
// returned pointer is for styling the path after it was added, since the export reads it later.
PathObject* AddPath(Document& document, std::initializer_list<std::pair<Point, u8>> nodes) {
    auto* path = new PathObject;
    for (const auto& [point, type] : nodes)
        path->AddNode(point.x, point.y, type);
    document.AddObject(path);
    return path;
}

TextObject* AddText(Document& document, const char* text, double size) {
    auto* object = new TextObject;
    object->SetText(text);
    object->SetTextSize(size);
    document.AddObject(object);
    return object;
}

// The recorder of messages is declared before the document, so it is still installed while the
// document is destroyed.
class SvgExportTest : public ::testing::Test {
protected:
    void SetUp() override { TheSvgExportName().Reset(); }
    testing::RecordingUi ui; // installed while it lives
    Document document;
};

// Pins the frame, line ends and attribute order byte for byte; there is no line end after the last
// tag. SVG has y pointing down, so y becomes 10.125 - y and x gains 0.125, half the pen width:
// node (10, 10) is written as 10.125 0.125. A layer without a name gets no label.
TEST_F(SvgExportTest, OpenPathComesOutExactly) {
    PathObject* path =
        AddPath(document, {{{0, 0}, NodeMoveTo}, {{10, 0}, NodeLineTo}, {{10, 10}, NodeLineTo}});
    path->SetFill(false);
    EXPECT_EQ(Svg(document),
              "<?xml version=\"1.0\"?>\r\n"
              "<!DOCTYPE svg>\r\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" "
              "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" width=\"13.735\" "
              "height=\"13.735\">\r\n"
              "<desc>SVG-Datei von Velmar. Wenn SVG halb so kompliziert waere, waere es doppel so "
              "verbreitet.</desc>\r\n"
              "<g transform=\"scale(1.333333)\">\t<!-- Pixel zu Punkt skalieren, der Wert 1.333333 (96/72) "
              "kann bei Bedarf angepasst werden -->\r\n"
              "\t<g id=\"Layer_1\" inkscape:groupmode=\"layer\">\r\n"
              "\t\t<path style=\"stroke: #000000; stroke-width: 0.25; fill: none;\" "
              "d=\"M 0.125 10.125 L 10.125 10.125 10.125 0.125\"/>\r\n"
              "\t</g>\r\n"
              "</g>\r\n"
              "</svg>");
}

// A command letter is written when the kind of segment changes, so two Beziers in a row share one
// C with six points. A closing node adds z, and the next move starts a new figure within the same
// path element. Dash bytes are read from the low end, so 0x0103 gives 3 1.
TEST_F(SvgExportTest, PathData) {
    const u8 closedLine = NodeLineTo | NodeClose;
    PathObject* path = AddPath(document, {{{0, 0}, NodeMoveTo},
                                          {{10, 0}, NodeLineTo},
                                          {{10, 10}, closedLine},
                                          {{20, 0}, NodeMoveTo},
                                          {{30, 0}, NodeLineTo},
                                          {{30, 10}, closedLine}});
    path->SetStroke(false);
    path->SetFillColor(0x0000FF); // red in the low byte
    AddPath(document, {{{0, 0}, NodeMoveTo},
                       {{1, 1}, NodeBezier},
                       {{2, 1}, NodeBezier},
                       {{3, 0}, NodeBezier},
                       {{4, 1}, NodeBezier},
                       {{5, 1}, NodeBezier},
                       {{6, 0}, NodeBezier},
                       {{7, 0}, NodeLineTo}})
        ->SetDashPattern(0x0103);
    const std::vector<std::string> lines = ElementLines(document);
    // The layer's opening line, two paths and the layer's closing line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "\t\t<path style=\"stroke: none; fill: #ff0000;\" "
                        "d=\"M 0.125 10.125 L 10.125 10.125 10.125 0.125 z M 20.125 10.125 L 30.125 "
                        "10.125 30.125 0.125 z\"/>");
    EXPECT_EQ(lines[2], "\t\t<path style=\"stroke: #000000; stroke-width: 0.25; stroke-dasharray: 3 1; "
                        "fill: #aaaaaa;\" d=\"M 0.125 10.125 C 1.125 9.125 2.125 9.125 3.125 10.125 "
                        "4.125 9.125 5.125 9.125 6.125 10.125 L 7.125 10.125\"/>");
}

// A path of one node has nothing to draw and a hotspot is no visible mark. The layer around them
// is still written, though empty.
TEST_F(SvgExportTest, ShortPathsAndHotspotsWriteNothing) {
    AddPath(document, {{{0, 0}, NodeMoveTo}});
    auto* hotspot = new Hotspot;
    hotspot->SetArea(0, 0, 10, 10);
    document.AddObject(hotspot);
    EXPECT_EQ(ElementLines(document),
              (std::vector<std::string>{"\t<g id=\"Layer_1\" inkscape:groupmode=\"layer\">", "\t</g>"}));
}

// Layers and groups draw their numbers from one counter, in the order they are opened: Layer_1,
// Group_2, Layer_3. Paths carry no id and use up no number. Each level of nesting adds a tab.
TEST_F(SvgExportTest, GroupsNestAndEveryIdIsNew) {
    Layer* first = document.CurrentLayer();
    auto* inner = new Group;
    first->Insert(inner, &document, false, 0, -1, 0);
    auto* path = new PathObject;
    path->MoveTo(0, 0);
    path->LineTo(1, 1);
    inner->Insert(path, &document, false, 0, -1, 0);
    document.NewLayer("second", "");
    AddPath(document, {{{5, 5}, NodeMoveTo}, {{6, 6}, NodeLineTo}});
    document.LayerAt(1)->SetHidden(true); // hidden layers are exported too
    const std::vector<std::string> lines = ElementLines(document);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "\t<g id=\"Layer_1\" inkscape:groupmode=\"layer\">");
    EXPECT_EQ(lines[1], "\t\t<g id=\"Group_2\">");
    EXPECT_TRUE(lines[2].starts_with("\t\t\t<path "));
    EXPECT_EQ(lines[3], "\t\t</g>");
    EXPECT_EQ(lines[5], "\t<g id=\"Layer_3\" inkscape:groupmode=\"layer\" inkscape:label=\"second\">");
    // A second export numbers from the start again.
    EXPECT_EQ(ElementLines(document)[0], "\t<g id=\"Layer_1\" inkscape:groupmode=\"layer\">");
}

// Text is written at font size 16 and scaled to its real size: 12 points is 0.75 and 8 points is
// 0.5. The scale also acts on the outline, so width and dashes are divided by it: 0.25 / 0.5 =
// 0.5, and 3 1 becomes 6 2. Helvetica is written as Arial.
TEST_F(SvgExportTest, TextElements) {
    TextObject* plain = AddText(document, "a<b & c", 12);
    plain->SetTextFont("helvetica");
    TextObject* up = AddText(document, "Hoch", 8);
    up->SetTextPosition(10, 20);
    Matrix turn; // a quarter turn counterclockwise
    turn.Rotate(-90);
    up->Transform(turn);
    up->SetTextBold(true);
    up->SetTextItalic(true);
    up->SetStroke(true);
    up->SetDashPattern(0x0103);
    const std::vector<std::string> lines = ElementLines(document);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[1].starts_with("\t\t<text x=\"0\" y=\"0\" transform=\"translate(")) << lines[1];
    // The search starts behind the numbers of the translation, which this test leaves open.
    EXPECT_NE(lines[1].find(") scale(0.75)\" style=\"font-family: Arial; font-size: 16; stroke: none; "
                            "fill: #000000;\">a&lt;b &amp; c</text>"),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find(" rotate(-90) scale(0.5)\" style=\"font-family: Arial; font-size: 16; "
                            "font-style: italic; font-weight: bold; stroke: #000000; stroke-width: 0.5; "
                            "stroke-dasharray: 6 2; fill: #000000;\">Hoch</text>"),
              std::string::npos)
        << lines[2];
}

// The drawing's own endings are replaced in any mix of upper and lower case, and a dot in a folder
// name is left alone. A foreign ending such as .txt is kept, and a drawing without a name gets a
// default.
TEST_F(SvgExportTest, ExportNames) {
    struct Case {
        const char* fileName;
        const char* proposed;
    };
    for (const Case& c :
         {Case{"plan.VELMAR", "plan.svg"}, Case{"a.b/plan.vel", "a.b/plan.svg"}, Case{"plan.Mar", "plan.svg"},
          Case{"plan.txt", "plan.txt"}, Case{"", "Grafik.svg"}}) {
        // The first proposal is remembered, so without a reset every later case would get
        // plan.svg.
        TheSvgExportName().Reset();
        document.FileName.Assign(c.fileName);
        EXPECT_EQ(std::string(SvgExportName(document).View()), c.proposed) << c.fileName;
    }
    // The last case left the default name in place, and a different document does not replace it.
    Document other;
    other.FileName.Assign("other.velMar");
    EXPECT_EQ(std::string(SvgExportName(other).View()), "Grafik.svg"); // the first name stays
}

class SvgFileTest : public SvgExportTest {
protected:
    void SetUp() override {
        // This override hides the base setup, so it must be called here or the remembered name
        // would carry over.
        SvgExportTest::SetUp();
        // The process id keeps test programs running side by side out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("velmar-svg-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes the drawing and has the outside SVG reader render it.
    void ExpectReadable(const char* name) {
        const std::string path = (folder / name).string();
        // A failed assertion or a skip leaves just this helper, so the calling test goes on to its
        // next drawing. Writing comes before the check for the reader, so it is tested on machines
        // without it too.
        ASSERT_TRUE(WriteSvgFile(document, path.c_str()));
        if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "rsvg-convert is not installed";
        // The reader's complaints go to a file beside the drawing, so that a failure can quote
        // them.
        const std::string command = "rsvg-convert -o '" + path + ".png' '" + path + "' 2>'" + path + ".err'";
        const int result = std::system(command.c_str());
        std::ifstream errors(path + ".err");
        std::stringstream message;
        message << errors.rdbuf();
        EXPECT_EQ(result, 0) << name << ": " << message.str();
    }

    std::filesystem::path folder;
};

// The document grows between the calls, so each file holds everything added so far: nothing, one
// dashed path, then texts, a group and a second layer with negative coordinates.
TEST_F(SvgFileTest, OutsideReaderReadsEveryKindOfDrawing) {
    ExpectReadable("empty.svg");
    PathObject* path =
        AddPath(document, {{{0, 0}, NodeMoveTo}, {{10, 0}, NodeLineTo}, {{10, 10}, NodeLineTo}});
    path->SetDashPattern(0x01020103);
    ExpectReadable("path.svg");
    // The literal is split because "\x9fe" would read the 'e' as part of the escape. The lone byte
    // df is not valid UTF-8 and the control character 01 is not allowed in XML 1.0, so neither may
    // reach the file as it stands. The font name brings quotes and an ampersand into an attribute.
    AddText(document,
            "Gr\xc3\xb6\xc3\x9f"
            "e & <Ma\xdf>\x01",
            12)
        ->SetTextFont("Times \"New\" & Roman");
    auto* group = new Group;
    document.CurrentLayer()->Insert(group, &document, false, 0, -1, 0);
    auto* inner = new PathObject;
    inner->MoveTo(0, 0);
    inner->CurveTo({1, 2}, {3, 4}, {5, 0});
    inner->ClosePath();
    group->Insert(inner, &document, false, 0, -1, 0);
    document.NewLayer("zwei", "v");
    AddPath(document, {{{-5, -5}, NodeMoveTo}, {{50, 60}, NodeLineTo}});
    ExpectReadable("drawing.svg");
}

// Runs the same check on a drawing of 2000 generated paths, far more than the handmade ones hold.
TEST_F(SvgFileTest, OutsideReaderReadsAGeneratedDrawing) {
    bench::LargeDrawingShape shape;
    shape.paths = 2000;
    shape.hotspotEvery = 300;
    bench::BuildLargeDrawing(document, shape);
    ExpectReadable("generated.svg");
}

// "bild" becomes bild.svg, while plan.txt is taken as chosen. A successful export shows no
// message.
TEST_F(SvgFileTest, ChosenNameGetsTheExtensionOnlyWhenItHasNone) {
    AddPath(document, {{{0, 0}, NodeMoveTo}, {{1, 1}, NodeLineTo}});
    ASSERT_TRUE(ExportSvgFile(document, String((folder / "bild").string())));
    EXPECT_TRUE(std::filesystem::exists(folder / "bild.svg"));
    ASSERT_TRUE(ExportSvgFile(document, String((folder / "plan.txt").string())));
    EXPECT_TRUE(std::filesystem::exists(folder / "plan.txt"));
    EXPECT_TRUE(ui.messages.empty());
}

// The parent folder does not exist and is not created, so opening fails. The call returns false
// and reports exactly one message, which starts with the path.
TEST_F(SvgFileTest, UnwritableFileIsReported) {
    const std::string path = (folder / "missing" / "x.svg").string();
    EXPECT_FALSE(WriteSvgFile(document, path.c_str()));
    EXPECT_EQ(ui.messages, std::vector<std::string>{path + " konnte nicht zum Schreiben geöffnet werden."});
}

} // namespace
} // namespace velmar
