// Device rendering into a recording device: the cached pens, brushes and fonts, the traced
// figures, and the colour, direction and size of texts.
#include "output/DeviceRenderer.h"

#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "tests/app/RecordingDeviceContext.h"
#include "text/TextObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace velmar {
namespace {

using test::RecordingDeviceContext;
using testing::ElementsAre;

// Points as they are: one logical unit per point, y kept, so the traced numbers are the nodes.
const Matrix kUnit{1, 0, 0, 1, 0, 0};

// Fixture holding one renderer that draws into one recorder. The recorder is declared first
// because the renderer is built from it, and members end in reverse order, so the renderer goes
// first. The optional lets a test replace the renderer with a fresh one that remembers no pen,
// brush, font or colour.
class RenderTest : public testing::Test {
protected:
    // Returns a raw new object that a test either inserts into a layer or group, or wraps in a
    // unique_ptr. Closing adds a line back to the start, so a square traces as one move and four
    // lines before its close.
    static PathObject* Square(double size) {
        auto* path = new PathObject;
        path->MoveTo(0, 0);
        path->LineTo(size, 0);
        path->LineTo(size, size);
        path->LineTo(0, size);
        path->ClosePath();
        return path;
    }

    RecordingDeviceContext dc;
    std::optional<DeviceRenderer> renderer{std::in_place, dc};
};

// Both squares keep the default style, so the second finds pen and brush already selected: two
// painted figures, one selection of each.
TEST_F(RenderTest, PathsInOneStyleShareOnePenAndBrush) {
    Document document;
    Layer* layer = document.CurrentLayer();
    layer->Insert(Square(10), &document, false, 0, -1, 0);
    layer->Insert(Square(20), &document, false, 0, -1, 0);
    renderer->Render(document, kUnit);
    EXPECT_EQ(dc.Count("pen "), 1);
    EXPECT_EQ(dc.Count("brush "), 1);
    EXPECT_EQ(dc.Count("path strokefill"), 2);
}

// The factor of 20 applies even under the unit matrix: 0.25 points gives 5, and 0.02 gives 0.4,
// which becomes 0. Dash lengths are bytes read from the low end, so 0x0103 is 3 then 1 point, or
// 60 20, whatever the pen width.
TEST_F(RenderTest, PenWidthsInTwentiethsOfAPointAndDashesScaledAlike) {
    struct Case {
        double width;
        u64 dash;
        const char* pen;
    };
    const Case cases[] = {
        {0.25, 0, "pen 5 000000"},
        {0.02, 0, "pen 0 000000"},
        {0.25, 0x0103, "dash 5 000000 60 20"},
        {0.02, 0x0103, "dash 1 000000 60 20"}, // a dash pen is at least one unit wide
    };
    for (const Case& c : cases) {
        // A fresh renderer selects its pen again even when a case repeats the last one. Clearing
        // the calls afterwards leaves just those of this case.
        renderer.emplace(dc);
        dc.calls.clear();
        PathObject path;
        path.MoveTo(0, 0);
        path.LineTo(1, 1);
        // Without a fill no brush is selected, which the exact list of calls below relies on.
        path.SetFill(false);
        path.SetPenWidth(c.width);
        path.SetDashPattern(c.dash);
        renderer->Render(path, kUnit);
        EXPECT_THAT(dc.calls, ElementsAre(c.pen, "path begin", "path move 0 0", "path line 1 1", "path end",
                                          "path stroke"))
            << c.pen;
    }
}

// Drawn in the order a, a, b, c, the pen is selected for the first a, for b because of its dash
// bytes and for c because of its colour alone. The repeated a adds nothing, which gives three.
TEST_F(RenderTest, PenChangesOnlyWithItsDescription) {
    PathObject a, b, c;
    for (PathObject* path : {&a, &b, &c}) {
        path->MoveTo(0, 0);
        path->LineTo(1, 0);
        path->SetDashPattern(0x0103);
    }
    b.SetDashPattern(0x0203); // same count, other bytes: a new pen
    c.SetDashPattern(0x0203);
    c.SetStrokeColor(0x0000FF);
    for (PathObject* path : {&a, &a, &b, &c})
        renderer->Render(*path, kUnit);
    EXPECT_EQ(dc.Count("dash "), 3);
}

// A path with neither stroke nor fill is still traced and stroked, but with the null pen. That pen
// is remembered like any other, so the second bare path does not select it again.
TEST_F(RenderTest, NeitherStrokeNorFillStrokesWithTheNullPen) {
    PathObject stroked, bare, bare2;
    for (PathObject* path : {&stroked, &bare, &bare2}) {
        path->MoveTo(0, 0);
        path->LineTo(1, 0);
    }
    stroked.SetFill(false);
    for (PathObject* path : {&bare, &bare2}) {
        path->SetFill(false);
        path->SetStroke(false);
    }
    // Drawing a stroked path first puts a real pen in place, so the null pen that follows is a
    // true change.
    renderer->Render(stroked, kUnit);
    dc.calls.clear();
    renderer->Render(bare, kUnit);
    renderer->Render(bare2, kUnit);
    EXPECT_THAT(dc.calls, ElementsAre("nullpen", "path begin", "path move 0 0", "path line 1 0", "path end",
                                      "path stroke", "path begin", "path move 0 0", "path line 1 0",
                                      "path end", "path stroke"));
}

// Filling alone needs no pen, so neither a real nor a null pen is selected. The brush comes first
// and the fill last.
TEST_F(RenderTest, FillOnlyKeepsThePenSelected) {
    PathObject path;
    path.MoveTo(0, 0);
    path.LineTo(1, 0);
    path.LineTo(1, 1);
    path.SetStroke(false);
    path.SetFillColor(0x00FF00);
    renderer->Render(path, kUnit);
    EXPECT_EQ(dc.Count("pen"), 0);
    EXPECT_EQ(dc.Count("nullpen"), 0);
    EXPECT_EQ(dc.calls.front(), "brush 00ff00");
    EXPECT_EQ(dc.calls.back(), "path fill");
}

// The close follows the last segment of a figure, whether line or Bezier, and comes before the end
// of the path.
TEST_F(RenderTest, FiguresCloseAfterTheirLastLineOrBezier) {
    std::unique_ptr<PathObject> square(Square(2));
    PathObject curve;
    curve.MoveTo(0, 0);
    curve.CurveTo({1, 1}, {2, 1}, {3, 0});
    curve.CurveTo({2, -1}, {1, -1}, {0, 0});
    // Adding the flag to the last node keeps its Bezier type, so the curve closes without an extra
    // line.
    curve.SetNodeType(curve.CountNodes() - 1, curve.GetNodeType(curve.CountNodes() - 1) | NodeClose);
    PathObject single;
    single.MoveTo(5, 5);

    // x becomes 20x + 10 and y becomes 100 - 20y, so the node (2, 2) lands on 50 60.
    const Matrix flip{20, 0, 0, -20, 10, 100}; // y turns down, as in the metafile
    renderer->Render(*square, flip);
    renderer->Render(curve, flip);
    renderer->Render(single, flip); // one node: nothing at all
    // The first two calls select the pen and the brush. The curve has the same style and selects
    // nothing, so the rest is pure tracing.
    const std::vector<std::string> traced(dc.calls.begin() + 2, dc.calls.end());
    EXPECT_THAT(traced, ElementsAre("path begin", "path move 10 100", "path line 50 100", "path line 50 60",
                                    "path line 10 60", "path line 10 100", "path close", "path end",
                                    "path strokefill", "path begin", "path move 10 100",
                                    "path bezier 30 80 50 80 70 100", "path bezier 50 120 30 120 10 100",
                                    "path close", "path end", "path strokefill"));
}

// One half is added, then the fraction is dropped: -2.5 becomes -2, and -0.6 becomes -0.1 and so
// 0, where rounding down would give -1. Huge values stop at 2^30 either way, within the range of a
// 32-bit integer.
TEST_F(RenderTest, DevicePointsRoundHalfUpAndTruncateTowardZero) {
    EXPECT_EQ(RenderPoint(kUnit, {2.5, -2.5}), (platform::DevicePoint{3, -2}));
    EXPECT_EQ(RenderPoint(kUnit, {0.49, -0.6}), (platform::DevicePoint{0, 0}));
    EXPECT_EQ(RenderPoint(kUnit, {1e300, -1e300}), (platform::DevicePoint{1 << 30, -(1 << 30)}));
}

class TextRenderTest : public RenderTest {
protected:
    // The position shows in the traces: under the matrix {20, 0, 0, -20, 0, 1000} the point (10,
    // 20) becomes 200 600.
    static std::unique_ptr<TextObject> Text(const char* content) {
        auto text = std::make_unique<TextObject>();
        text->SetText(content);
        text->SetTextPosition(10, 20);
        return text;
    }
};

// With both on, each channel is averaged by itself and rounded down: (0 + 255) / 2 is 127, or 7f.
// With one off, the other colour is taken unchanged.
TEST_F(TextRenderTest, ColourIsTheMeanOfFillAndStrokeOrTheOneThatIsOn) {
    struct Case {
        bool fill, stroke;
        u32 fillColour, strokeColour;
        const char* colour;
    };
    const Case cases[] = {
        {true, true, 0x000000, 0xFFFFFF, "textcolour 7f7f7f"},
        {true, true, 0x0000FF, 0xFF0000, "textcolour 7f007f"}, // red and blue
        {false, true, 0x0000FF, 0xFF0000, "textcolour ff0000"},
        {true, false, 0x0000FF, 0xFF0000, "textcolour 0000ff"},
    };
    for (const Case& c : cases) {
        renderer.emplace(dc);
        dc.calls.clear();
        auto text = Text("A");
        text->SetFill(c.fill);
        text->SetStroke(c.stroke);
        text->SetFillColor(c.fillColour);
        text->SetStrokeColor(c.strokeColour);
        renderer->Render(*text, kUnit);
        ASSERT_FALSE(dc.calls.empty());
        EXPECT_EQ(dc.calls.front(), c.colour);
    }
}

// The height is minus the size in twentieths of a point, 12 * 20 = 240. The text matrix sends (1,
// 0) to (0, 1), a quarter turn, written as 900 tenths of a degree, and bold gives weight 700. The
// characters arrive as UTF-16 units, so 'ß' is the single 00df.
TEST_F(TextRenderTest, FontFromSizeStyleAndTheDirectionOfTheMatrix) {
    auto text = Text("Maß");
    text->SetTextSize(12);
    text->SetTextBold(true);
    text->SetTextMatrix(Matrix{0, 1, -1, 0, 0, 0});
    renderer->Render(*text, Matrix{20, 0, 0, -20, 0, 1000});
    EXPECT_THAT(dc.calls,
                ElementsAre("textcolour 000000", "font -240 900 700 0 Arial", "text 200 600 004d 0061 00df"));

    // The same font again: nothing selected; a new size selects a new one.
    dc.calls.clear();
    renderer->Render(*text, Matrix{20, 0, 0, -20, 0, 1000});
    text->SetTextSize(10);
    renderer->Render(*text, Matrix{20, 0, 0, -20, 0, 1000});
    EXPECT_THAT(dc.calls, ElementsAre("text 200 600 004d 0061 00df", "font -200 900 700 0 Arial",
                                      "text 200 600 004d 0061 00df"));
}

// The letters and digits fill 30 bytes. A cut after byte 31 would keep half of 'ä', so the name
// ends before it.
TEST_F(TextRenderTest, LongFaceNamesAreCutWithoutSplittingACharacter) {
    auto text = Text("x");
    text->SetTextFont("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234ä5"); // 'ä' takes bytes 31 and 32
    renderer->Render(*text, kUnit);
    // The text colour is call 0, so the font is call 1.
    EXPECT_EQ(dc.calls[1], "font -240 0 400 0 ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
}

TEST_F(TextRenderTest, EmptyOrInvisibleTextWritesNothing) {
    auto visible = Text("A");
    auto empty = Text("");
    auto invisible = Text("B");
    invisible->SetFill(false);
    invisible->SetStroke(false);
    // A colour unlike the current black would show in the state if it were set before the test for
    // visibility.
    invisible->SetFillColor(0x0000FF);
    // A visible text first sets colour and font, so the empty record below is not due to a fresh
    // start.
    renderer->Render(*visible, kUnit);
    dc.calls.clear();
    renderer->Render(*empty, kUnit);
    renderer->Render(*invisible, kUnit);
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(renderer->State().textColour, 0u);
}

// The renderer itself ignores the hidden flags of layers and groups: the square inside the hidden
// group is painted like the other. A caller that wants hidden layers left out has to do that
// itself.
TEST_F(RenderTest, GroupsAndLayersRenderEveryChildHiddenOrNot) {
    Document document;
    Layer* hidden = document.NewLayer("Verborgen", "EvP");
    hidden->SetHidden(true);
    auto* group = new Group;
    hidden->Insert(group, &document, false, 0, -1, 0);
    group->Insert(Square(1), &document, false, 0, -1, 0);
    group->SetHidden(true);
    document.CurrentLayer()->Insert(Square(2), &document, false, 0, -1, 0);
    renderer->Render(document, kUnit);
    EXPECT_EQ(dc.Count("path strokefill"), 2);
}

} // namespace
} // namespace velmar
