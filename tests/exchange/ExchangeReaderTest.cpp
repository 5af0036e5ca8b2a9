/*
 * Checks that text in the line-based exchange format turns into the right objects, styles,
 * positions and selection. A test passes text to ReadExchangeDocument, either exported from a
 * second document or written by hand behind kHeader, then inspects the fixture's document and the
 * messages its Ui recorded. Read objects land in the current layer, next to what is already there.
 * A successful read also shifts the drawing to the origin, so expected coordinates count from the
 * lower left corner of the whole document. The last tests feed in unknown, malformed and cut-off
 * text.
 */
#include "exchange/ExchangeReader.h"

#include "ExchangeTestSupport.h"
#include "exchange/ExchangeWriter.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "support/LargeDrawing.h"
#include "text/TextObject.h"

#include <string>

namespace velmar {
namespace {

using testing::AddPolyline;

using namespace std::string_literals;

// The third number of the dimension line is the units per point, and the first two are width and
// height in those units: 2000 / 20 = 100 points by 1000 / 20 = 50 points. Below this header, 20 in
// a line means one point.
constexpr const char* kHeader = "% JGS created by Velmar\r\n%Dim 2000 1000 20 400\r\n";

class ExchangeReaderTest : public testing::ExchangeTest {
protected:
    bool Read(const std::string& text) { return ReadExchangeDocument(document, String(text)); }
    Layer& layer() { return *document.CurrentLayer(); }
    // The cast is unchecked: the caller must know from the order of the lines, or from Kind(),
    // which type sits at index i.
    template <typename T> T* Child(u32 i) { return static_cast<T*>(layer().ChildAt(i)); }
    std::vector<Point> NodesOf(const PathObject& path) {
        return std::vector<Point>(path.Points().begin(), path.Points().end());
    }
};

// The source spreads its objects over a group and two layers. The read must put them all into one
// layer, in drawing order, behind the start hotspot.
TEST_F(ExchangeReaderTest, ExportedDrawingComesBackFlatAndSelected) {
    Document source;
    auto* first = new PathObject;
    first->MoveTo(0, 0);
    first->LineTo(100, 0);
    first->LineTo(100, 50);
    first->SetPenWidth(1);
    first->SetDashDot(3, 1, 0, 0, 0, 0, 0, 0);
    source.AddObject(first);
    auto* group = new Group;
    source.CurrentLayer()->Insert(group, &source, false, 0, -1, 0);
    auto* second = new PathObject;
    second->MoveTo(10, 10);
    second->CurveTo({20, 20}, {30, 20}, {40, 10});
    second->MoveTo(50, 10);
    second->LineTo(60, 30);
    second->SetStroke(false);
    second->SetFillColor(0x00FF00);
    group->Insert(second, &source, false, 0, -1, 0);
    source.NewLayer("zwei", "");
    auto* label = new TextObject;
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // letter e is one.
    label->SetText("Gr\xc3\xbc\xc3\x9f"
                   "e");
    label->SetTextFont("Times New Roman");
    label->SetTextPosition(5, 20);
    source.AddObject(label);

    ASSERT_TRUE(ReadExchangeDocument(document, WriteExchangeDocument(source)));
    ASSERT_EQ(document.LayerCount(), 1u);
    ASSERT_EQ(layer().ChildCount(), 4u);
    EXPECT_EQ(document.Selection.Count(), 4u);
    for (u32 i = 0; i < 4; ++i)
        EXPECT_TRUE(layer().ChildAt(i)->IsSelected());

    // The start hotspot is one point larger than the drawing on every side.
    auto* start = Child<Hotspot>(0);
    ASSERT_EQ(start->Kind(), ObjectKind::Hotspot);
    EXPECT_STREQ(start->GetName().CStr(), "start");
    EXPECT_EQ(start->GetMode(), 'v');
    // The path is 100 by 50 points, its pen of 1 adds half a point per side and the hotspot one
    // more: 100 + 1 + 2 = 103 and 50 + 1 + 2 = 53.
    EXPECT_EQ(start->GetArea(), (Rect{0, 53, 103, 0}));

    auto* path = Child<PathObject>(1);
    // Each node has moved by 1.5, half a point for the pen plus one for the hotspot margin,
    // because the hotspot's corner now lies at the origin.
    EXPECT_EQ(NodesOf(*path), (std::vector<Point>{{1.5, 1.5}, {101.5, 1.5}, {101.5, 51.5}}));
    EXPECT_DOUBLE_EQ(path->GetPenWidth(), 1.0);
    // The first dash sits in the lowest byte and the gap after it in the next one, so 3 and 1 give
    // 0x0103.
    EXPECT_EQ(path->GetDashPattern(), 0x0103u);
    EXPECT_TRUE(path->HasFill());

    auto* curves = Child<PathObject>(2);
    // One move, three nodes for the curve, one move and one line make six. Index 3 is thus the end
    // of the curve and index 4 the new start.
    ASSERT_EQ(curves->CountNodes(), 6u);
    EXPECT_EQ(curves->CountSubpaths(), 2u); // the second subpath starts anew
    EXPECT_EQ(curves->GetNodeType(3), NodeBezier);
    EXPECT_EQ(curves->GetNodeType(4), NodeMoveTo);
    EXPECT_FALSE(curves->HasStroke());
    EXPECT_EQ(curves->GetFillColor(), 0x00FF00u);

    auto* text = Child<TextObject>(3);
    ASSERT_EQ(text->Kind(), ObjectKind::Text);
    EXPECT_STREQ(text->GetText().CStr(), "Gr\xc3\xbc\xc3\x9f"
                                         "e");
    // The writer shortens the face name to Times, and the reader does not turn it back.
    EXPECT_STREQ(text->GetFontName().CStr(), "Times");
    EXPECT_DOUBLE_EQ(text->GetSize(), 12.0);
    EXPECT_EQ(text->GetPosition(), (Point{6.5, 21.5}));
    EXPECT_TRUE(ui.messages.empty());
}

// The bounds are compared with a tolerance because the file holds whole units, here twentieths of
// a point, so each edge can shift a little by rounding.
TEST_F(ExchangeReaderTest, GeneratedDrawingComesBackWithEveryLeaf) {
    Document source;
    bench::LargeDrawingShape shape;
    shape.paths = 3000;
    shape.hotspotEvery = 500;
    bench::BuildLargeDrawing(source, shape);
    ASSERT_TRUE(ReadExchangeDocument(document, WriteExchangeDocument(source)));
    EXPECT_EQ(layer().ChildCount(), source.CountObjects() + 1); // and the start hotspot
    EXPECT_EQ(document.Selection.Count(), layer().ChildCount());
    Rect before, after;
    source.GetBounds(before, true);
    document.GetBounds(after, true);
    EXPECT_NEAR(after.Width(), before.Width() + 2, 0.1); // the start hotspot reaches one point beyond
    EXPECT_NEAR(after.Height(), before.Height() + 2, 0.1);
}

// Reading into the lower of two layers must slot the new objects between below and above in the
// selection, not append them. Only below is selected by hand here, yet above is expected in the
// selection as well.
TEST_F(ExchangeReaderTest, ReadObjectsJoinTheSelectionInDrawingOrder) {
    PathObject* below = AddPolyline(document, {{0, 0}, {1, 1}});
    document.NewLayer("oben", "");
    PathObject* above = AddPolyline(document, {{0, 0}, {2, 2}});
    // The current layer decides where read objects go, so it must be set back after NewLayer and
    // before the read.
    document.SetCurrentLayerIndex(0);
    AddToSelection(document, below, false);
    ASSERT_TRUE(Read(std::string(kHeader) + "P 2 0 0 20 20\r\nS\r\nT 0 0 x\r\n"));
    ASSERT_EQ(document.Selection.Count(), 4u);
    EXPECT_EQ(document.Selection[0], below);
    EXPECT_EQ(document.Selection[1], document.LayerAt(0)->ChildAt(1));
    EXPECT_EQ(document.Selection[2], document.LayerAt(0)->ChildAt(2));
    EXPECT_EQ(document.Selection[3], above);
    EXPECT_TRUE(document.Selection[2]->IsSelected());
}

// Style lines stay in force until another one replaces them; B, S, F and N then finish a path with
// fill and stroke, stroke only, fill only or neither.
TEST_F(ExchangeReaderTest, StyleLines) {
    ASSERT_TRUE(Read(std::string(kHeader) +
                     "GF 300\r\nRGBS 1 2 259\r\nW 20\r\nD 60 20 0\r\nP 2 0 0 20 20\r\nB\r\n"
                     "D 5 20 0\r\nP 2 0 0 20 20\r\nS\r\nP 2 0 0 20 20\r\nF\r\nP 2 0 0 20 20\r\nN\r\n%end "));
    ASSERT_EQ(layer().ChildCount(), 4u);
    auto* both = Child<PathObject>(0);
    // Only the low byte of a colour value counts: 300 - 256 = 44 = 0x2C in each channel. Likewise
    // 259 becomes 3 for blue, which lies above green and red.
    EXPECT_EQ(both->GetFillColor(), 0x2C2C2Cu);
    EXPECT_EQ(both->GetStrokeColor(), 0x030201u);
    EXPECT_DOUBLE_EQ(both->GetPenWidth(), 1.0);
    EXPECT_EQ(both->GetDashPattern(), 0x0103u);
    // A dash of 5 units is a quarter of a point. It is raised to 1 rather than becoming 0.
    EXPECT_EQ(Child<PathObject>(1)->GetDashPattern(), 0x0101u);
    EXPECT_FALSE(Child<PathObject>(1)->HasFill());
    EXPECT_FALSE(Child<PathObject>(2)->HasStroke());
    EXPECT_TRUE(Child<PathObject>(2)->HasFill());
    EXPECT_FALSE(Child<PathObject>(3)->HasStroke() || Child<PathObject>(3)->HasFill());
}

TEST_F(ExchangeReaderTest, TextLines) {
    ASSERT_TRUE(Read(std::string(kHeader) +
                     "TF 3 240 c\r\nT 0 0 Hi\r\nTF 0 100 Arial Black \r\nTR 900\r\n"
                     "T 100 200   two  blanks\r\nTF 0 0 \r\nT1 0 0 \xe4\r\nTd 10 0 x\r\n%end "));
    ASSERT_EQ(layer().ChildCount(), 4u);
    auto* hi = Child<TextObject>(0);
    EXPECT_STREQ(hi->GetText().CStr(), "Hi");
    EXPECT_STREQ(hi->GetFontName().CStr(), "Courier");
    // The first number of the TF line holds the style bits, and 3 sets both bold and italic.
    EXPECT_TRUE(hi->IsBold() && hi->IsItalic());
    EXPECT_DOUBLE_EQ(hi->GetSize(), 12.0);
    auto* blanks = Child<TextObject>(1);
    // Only one blank separates the coordinates from the text, so two of the three blanks belong to
    // the text.
    EXPECT_STREQ(blanks->GetText().CStr(), "  two  blanks");
    // The face name runs to the end of the line, inner blanks included, and loses its trailing
    // blank.
    EXPECT_STREQ(blanks->GetFontName().CStr(), "Arial Black");
    EXPECT_NEAR(blanks->GetTextMatrix().m12, 1.0, 1e-9); // turned counterclockwise
    auto* small = Child<TextObject>(2);
    // The text arrives as a single byte, 0xE4, and is stored as the two UTF-8 bytes of the same
    // letter.
    EXPECT_STREQ(small->GetText().CStr(), "\xc3\xa4");
    // An empty face name falls back to Helvetica, and a size of 0 is raised to one point.
    EXPECT_STREQ(small->GetFontName().CStr(), "Helvetica");
    EXPECT_DOUBLE_EQ(small->GetSize(), 1.0);
    EXPECT_EQ(small->GetExchangeTextMode(), 1u);
    // "Td" starts at the cursor the "T1" text left: n·(h / 4) = 0 behind it, scaled by m11 once more.
    auto* next = Child<TextObject>(3);
    EXPECT_DOUBLE_EQ(next->GetPosition().x - small->GetPosition().x, 10.0 / 20);
    EXPECT_EQ(next->GetExchangeTextMode(), 0u);
}

TEST_F(ExchangeReaderTest, PointLinesAndCurves) {
    ASSERT_TRUE(Read(std::string(kHeader) + "P 2 0 0 20 0\r\nC 20 20 40 20 40 0\r\nP 1 60 0\r\n"
                                            "PP 2 0 40 20 40\r\nC 1 1 1 1 1 1\r\n"));
    ASSERT_EQ(layer().ChildCount(), 1u);
    auto* path = Child<PathObject>(0); // never painted: the path keeps its defaults
    // The lines add 2 + 3 + 1 + 2 + 3 = 11 nodes. A P line continues the open path, hence the
    // LineTo at index 5, while PP starts a new subpath at index 6.
    EXPECT_EQ(path->CountNodes(), 11u);
    EXPECT_EQ(path->CountSubpaths(), 2u);
    EXPECT_EQ(path->GetNodeType(5), NodeLineTo);
    EXPECT_EQ(path->GetNodeType(6), NodeMoveTo);
    EXPECT_DOUBLE_EQ(path->GetPenWidth(), 0.25);
    EXPECT_EQ(path->GetFillColor(), 0xAAAAAAu);
}

// Without the dimension line a unit is one point and y keeps its direction: (10, 10) and (30, 50)
// only move by -10 each way. Blank lines between are skipped.
TEST_F(ExchangeReaderTest, WithoutDimensionLineCoordinatesArePoints) {
    ASSERT_TRUE(Read("% JGS\r\n\r\n  \r\nP 2 10 10 30 50\r\nS\r\n"));
    auto* path = Child<PathObject>(0);
    EXPECT_EQ(NodesOf(*path), (std::vector<Point>{{0, 0}, {20, 40}}));
}

// With the header y points down in the file, so 0 and -200 become 0 and 10 points. Together with
// the old polyline the drawing spans 10 to 60 across and 0 to 60 up, and after the move 50 by 60.
TEST_F(ExchangeReaderTest, WholeDrawingMovesToTheOrigin) {
    AddPolyline(document, {{50, 50}, {60, 60}});
    ASSERT_TRUE(Read(std::string(kHeader) + "P 2 200 0 400 -200\r\nS\r\n"));
    Rect bounds;
    document.GetBounds(bounds, false);
    EXPECT_EQ(bounds, (Rect{0, 60, 50, 0}));
}

// A hotspot needs its name line and an area line with some extent. The first one has no area line,
// the second has width 0, and the third survives the blank line between its two lines.
TEST_F(ExchangeReaderTest, HotspotsWithoutAreaAreDropped) {
    ASSERT_TRUE(Read(std::string(kHeader) +
                     "%a0 p kein\r\nP 2 0 0 20 20\r\nS\r\n%a0 p flach\r\n%a1 r 0 0 0 20\r\n"
                     "%a0 p gut\r\n\r\n%a1 r 4294967276 0 40 40\r\n%end \r\nP 2 0 0 9 9\r\n"));
    ASSERT_EQ(layer().ChildCount(), 2u);
    // The path after the end line is not read, so only the first path and the last hotspot are
    // left.
    EXPECT_EQ(layer().ChildAt(0)->Kind(), ObjectKind::Path);
    auto* good = Child<Hotspot>(1);
    EXPECT_STREQ(good->GetName().CStr(), "gut");
    // The left edge is -20 written unsigned (4294967276 - 2^32). The third number is a width, so
    // 40 units give 2 points.
    EXPECT_DOUBLE_EQ(good->GetArea().right - good->GetArea().left, 2.0);
    EXPECT_EQ(document.Selection.Count(), 2u);
}

// A refused text leaves the document as it was, without even the move to the origin, and reports
// exactly one message. The first sample differs from a valid start only by the missing blank after
// the percent sign.
TEST_F(ExchangeReaderTest, UnknownTextIsRefused) {
    AddPolyline(document, {{50, 50}, {60, 60}});
    for (const char* text : {"%JGS\r\nP 2 0 0 1 1\r\n", "", "\x73\x7a\x01\x01garbage"}) {
        ui.messages.clear();
        EXPECT_FALSE(Read(text));
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Die Grafik wurde nicht erkannt."});
    }
    EXPECT_EQ(layer().ChildCount(), 1u);
    Rect bounds;
    document.GetBounds(bounds, false);
    EXPECT_EQ(bounds.left, 50.0);
}

TEST_F(ExchangeReaderTest, HostileLinesEndWithTheirLine) {
    // The s suffix keeps the zero byte and what follows it in the string; a plain literal would
    // end there.
    const std::string text = std::string(kHeader) +
                             "P 2147483647 0 0 20 20\r\nP -5 40 40 60\r\nPP 4294967295\r\nC 1\r\n"
                             "D 1 2 3 4 5 6 7 8 9 10 11 12\r\nW -99999999999\r\nS\r\n"
                             "RGBF\r\nGX 5\r\nT\r\nTF\r\nTR\r\n\0\x01\xff\r\n%a0\r\n%a1\r\nP 3 1e999 nan"s;
    ASSERT_TRUE(Read(text));
    ASSERT_GE(layer().ChildCount(), 2u);
    auto* path = Child<PathObject>(0);
    // The path gets only a handful of nodes, although the first line announces 2147483647: a count
    // never reads past its own line.
    EXPECT_EQ(path->CountNodes(), 7u);
    // Twelve dash values are given and eight are kept.
    EXPECT_EQ(path->GetDashCount(), 8u);
}

TEST_F(ExchangeReaderTest, TruncatedExportsReadWhatIsThere) {
    Document source;
    // Adding to 0.0 makes the sum a double, since braces do not accept a runtime int where it
    // would be narrowed.
    for (int i = 0; i < 20; ++i)
        AddPolyline(source, {{0.0 + i, 0}, {10.0 + i, 5}, {3, 7.0 + i}});
    const String full = WriteExchangeDocument(source);
    // Steps of 37 bytes make the cuts fall at varying places within the lines, beginning with the
    // empty text. The result is not checked, because a cut can also fall inside the header; what
    // counts is that at most one message appears.
    for (u32 cut = 0; cut < full.Length(); cut += 37) {
        Document target;
        ui.messages.clear();
        ReadExchangeDocument(target, String(full.CStr(), cut));
        EXPECT_LE(ui.messages.size(), 1u);
    }
}

} // namespace
} // namespace velmar
