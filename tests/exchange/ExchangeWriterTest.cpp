/*
 * Pins the text that WriteExchangeDocument produces, line by line, for small drawings. A test
 * fills the fixture's document, exports it and compares either the whole text, a range of lines or
 * only the lines after the first layer marker. Expected coordinates are in twentieths of a point,
 * with x counted from the left edge and y down from the top edge of the drawing's bounds, so pen
 * widths shift them. Style lines depend on what was written before, which makes the order of the
 * objects part of each expectation.
 */
#include "exchange/ExchangeWriter.h"

#include "ExchangeTestSupport.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "text/TextObject.h"

#include <algorithm>

namespace velmar {
namespace {

using testing::AddPolyline;
using testing::SplitLines;

class ExchangeWriterTest : public testing::ExchangeTest {
protected:
    // The view refers to a temporary String that lives until the whole expression is done;
    // SplitLines has copied the lines by then.
    std::vector<std::string> Lines() { return SplitLines(WriteExchangeDocument(document).View()); }
    // The lines after the frame (header, dimension, start hotspot, first layer marker).
    std::vector<std::string> ObjectLines() {
        // The drawing must hold an object, because an empty one has no layer marker to find. Only
        // the first marker is skipped, and the closing end line is cut off.
        std::vector<std::string> lines = Lines();
        const auto layer = std::find(lines.begin(), lines.end(), "% Layer");
        return std::vector<std::string>(layer + 1, lines.end() - 1);
    }
};

TEST_F(ExchangeWriterTest, FrameAndPathLines) {
    PathObject* path = AddPolyline(document, {{0, 0}, {100, 50}, {10, 40}});
    // A pen of width 0 keeps the bounds at exactly 100 by 50 points, so the numbers come out
    // round.
    path->SetPenWidth(0);
    const String text = WriteExchangeDocument(document);
    // The point (10, 40) becomes 10 * 20 = 200 and (50 - 40) * 20 = 200. The start hotspot begins
    // 20 units outside and is 40 units larger each way. The end line has no line break.
    EXPECT_EQ(std::string(text.View()), "% JGS created by Velmar\r\n"
                                        "%Dim 2000 1000 20 400\r\n"
                                        "%a0 v start\r\n"
                                        "%a1 r -20 -20 2040 1040\r\n"
                                        "% Layer\r\n"
                                        "GS 0\r\n"
                                        "W 0\r\n"
                                        "D 0\r\n"
                                        "GF 170\r\n"
                                        "P 3 0 1000 2000 0 200 200\r\n"
                                        "B\r\n"
                                        "%end ");
}

// A style line appears only if an object uses the value and it differs from the last one written.
// The dashed path repeats the width without a W line, the text reuses the red fill, and the last
// path, painted with N, needs no style at all.
TEST_F(ExchangeWriterTest, StyleLinesOnlyWhenChanged) {
    PathObject* first = AddPolyline(document, {{0, 0}, {10, 0}});
    first->SetPenWidth(1);
    first->SetFill(false);
    PathObject* dashed = AddPolyline(document, {{0, 0}, {10, 10}});
    dashed->SetPenWidth(1);
    dashed->SetDashDot(3, 1, 0, 0, 0, 0, 0, 0);
    // Red is the lowest byte of a colour, so this value is written as 255 0 0.
    dashed->SetStrokeColor(0x0000FF);
    dashed->SetFillColor(0x0000FF);
    auto* text = new TextObject;
    text->SetText("rot");
    text->SetFillColor(0x0000FF);
    document.AddObject(text);
    PathObject* plain = AddPolyline(document, {{0, 0}, {5, 5}});
    plain->SetStroke(false);
    plain->SetFill(false);
    // The pens widen the bounds by half a point: the origin lies at (10, 210).
    EXPECT_EQ(ObjectLines(),
              (std::vector<std::string>{"GS 0", "W 20", "D 0", "P 2 10 210 210 210", "S", "RGBS 255 0 0",
                                        "D 60 20 0", "RGBF 255 0 0", "P 2 10 210 210 10", "B",
                                        "TF 0 240 Helvetica", "T 10 210 rot", "P 2 10 210 110 110", "N"}));
}

TEST_F(ExchangeWriterTest, TextFontAndDirection) {
    auto addText = [&](const char* face, bool bold) {
        auto* text = new TextObject;
        text->SetText("x");
        text->SetTextFont(face);
        text->SetTextBold(bold);
        document.AddObject(text);
        return text;
    };
    addText("Times New Roman", true);
    addText("Times New Roman", true);
    TextObject* turned = addText("Courier New", false);
    Matrix quarter; // a quarter turn counterclockwise
    // Minus 90 degrees in the matrix appears in the file as 900, in tenths of a degree and
    // counterclockwise.
    quarter.Rotate(-90);
    turned->Transform(quarter);
    addText("Wingdings", false)->SetFill(false);
    std::vector<std::string> lines = ObjectLines();
    // Removes the text lines themselves and keeps TF and TR, which also start with T.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l[0] == 'T' && l[1] == ' '; }),
                lines.end());
    // The second text has the same font and so adds nothing. The direction comes before the font
    // and must be set back to 0 for the upright text that follows.
    EXPECT_EQ(lines, (std::vector<std::string>{"GF 0", "TF 1 240 Times", "TR 900", "TF 0 240 Courier", "TR 0",
                                               "TF 0 240 Wingdings"}));
}

TEST_F(ExchangeWriterTest, SubpathsCurvesAndClosing) {
    auto* path = new PathObject;
    path->MoveTo(0, 0);
    path->LineTo(10, 0);
    path->LineTo(10, 10);
    path->SetNodeType(2, NodeLineTo | NodeClose); // closed without returning to its start
    path->MoveTo(20, 0);
    path->CurveTo({20, 5}, {25, 10}, {30, 10});
    path->LineTo(30, 0);
    path->ClosePath();
    path->SetPenWidth(0);
    document.AddObject(path);
    const std::vector<std::string> lines = ObjectLines();
    // Guards the iterator arithmetic below, which skips the four style lines GS, W, D and GF.
    ASSERT_GE(lines.size(), 5u);
    // The file has no closing mark, so the writer repeats the start point: the first subpath has
    // three nodes but is written as P 4, and the second ends at 400 200, where it began.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              (std::vector<std::string>{"P 4 0 200 200 200 200 0 0 200", "PP 1 400 200",
                                        "C 400 100 500 0 600 0", "P 2 600 200 400 200", "B"}));
}

// Blanks in a name become underscores and the name is cut to 21 characters. The drawing has its
// own start hotspot, even if inside a group, so the frame adds none and the layer marker follows
// the dimension line directly.
TEST_F(ExchangeWriterTest, HotspotsAndGroups) {
    auto* area = new Hotspot;
    area->SetName("my area with a long name");
    area->SetArea(0, 10, 10, 0);
    document.AddObject(area);
    auto* start = new Hotspot;
    start->SetName("start");
    start->SetMode('v');
    start->SetArea(10, 10, 20, 0);
    auto* group = new Group;
    document.CurrentLayer()->Insert(group, &document, false, 0, -1, 0);
    group->Insert(start, &document, false, 0, -1, 0);
    document.NewLayer("zwei", "");
    AddPolyline(document, {{0, 0}, {1, 1}})->SetPenWidth(0);
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 2, lines.begin() + 10),
        (std::vector<std::string>{"% Layer", "%a0 p my_area_with_a_long_n", "%a1 r 0 0 200 200", "% Group",
                                  "%a0 v start", "%a1 r 200 0 200 200", "% GroupEnd", "% Layer"}));
}

// Around a drawing of size 0 the start hotspot is just its margin: one point on each side, 40
// units in all.
TEST_F(ExchangeWriterTest, EmptyDrawingIsOfNoSize) {
    EXPECT_EQ(std::string(WriteExchangeDocument(document).View()),
              "% JGS created by Velmar\r\n%Dim 0 0 20 400\r\n%a0 v start\r\n%a1 r -20 -20 40 40\r\n%end ");
}

} // namespace
} // namespace velmar
