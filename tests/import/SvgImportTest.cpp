#include "ImportTestSupport.h"

#include "core/Style.h"

#include <cmath>

namespace velmar {
namespace {

using testing::ReadDrawing;
using testing::Svg;

constexpr double kPx = 0.75; // points per pixel

std::string Repeated(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

ReadDrawing ReadSvgText(const std::string& text, ImportLimits limits = {}) {
    return ReadDrawing(PictureFormat::Svg, text, limits);
}

// Kinds of the nodes, without the close bit: M, L, C (one per Bézier triple), then z for closed.
std::string Shape(const PathObject& path) {
    std::string out;
    for (u32 i = 0; i < path.CountNodes(); ++i) {
        const u8 type = path.GetNodeType(i);
        switch (NodeKind(type)) {
        case NodeMoveTo:
            out += 'M';
            break;
        case NodeLineTo:
            out += 'L';
            break;
        default:
            out += 'C';
            i += 2;
            break;
        }
        if (path.GetNodeType(std::min(i, path.CountNodes() - 1)) & NodeClose)
            out += 'z';
    }
    return out;
}

TEST(SvgImportTest, ShapesBecomePathsWithArcsInQuarterPieces) {
    struct Case {
        const char* element;
        const char* shape;
    } cases[] = {
        {"<rect x='10' y='10' width='20' height='10'/>", "MLLLLz"},
        {"<rect x='10' y='10' width='20' height='10' rx='2'/>", "MLCLCLCLCz"},
        {"<circle cx='50' cy='50' r='10'/>", "MCCCCz"},
        {"<ellipse cx='50' cy='50' rx='10' ry='5'/>", "MCCCCz"},
        {"<line x1='0' y1='0' x2='10' y2='10'/>", "ML"},
        {"<polyline points='0,0 10,0 10,10'/>", "MLL"},
        {"<polygon points='0,0 10,0 10,10'/>", "MLLLz"},
        {"<path d='M0 0 Q 10 10 20 0 T 40 0'/>", "MCC"},
        {"<path d='M0 0 A 10 10 0 0 1 20 0'/>", "MCC"},     // a half circle: two quarters
        {"<path d='M0 0 A 10 10 0 1 1 0.01 0'/>", "MCCCC"}, // almost a whole one
        {"<path d='M0 0 h10 v10 z m 20 0 l 5 5 Z M 1 1'/>", "MLLLzMLLz"},
        {"<path d='M0 0 L 10 0 10 10 0 0 z'/>", "MLLLz"}, // ends on its start: no extra line
    };
    for (const Case& c : cases) {
        ReadDrawing r = ReadSvgText(Svg(c.element));
        ASSERT_TRUE(r.read.ok) << c.element;
        ASSERT_EQ(r.Leaves().size(), 1u) << c.element;
        EXPECT_EQ(Shape(r.Path(0)), c.shape) << c.element;
    }
}

TEST(SvgImportTest, QuadraticIsRaisedExactlyAndArcsStayOnTheCircle) {
    ReadDrawing q = ReadSvgText(Svg("<path d='M0 100 Q 30 70 60 100' fill='none' stroke='black'/>"));
    const PathObject& quad = q.Path(0);
    // In points, y up, the picture's lower edge on the origin: the control points lie two thirds
    // of the way towards the quadratic one.
    const Point c1 = quad.GetNode(1), c2 = quad.GetNode(2);
    EXPECT_NEAR(c1.x, 20 * kPx, 1e-9);
    EXPECT_NEAR(c2.x, 40 * kPx, 1e-9);
    EXPECT_NEAR(c1.y, 20 * kPx, 1e-9);
    EXPECT_NEAR(c2.y, 20 * kPx, 1e-9);
    EXPECT_NEAR(quad.GetNode(3).x, 60 * kPx, 1e-9);

    ReadDrawing a = ReadSvgText(Svg("<circle cx='50' cy='50' r='40' fill='red'/>"));
    const PathObject& circle = a.Path(0);
    const double r = 40 * kPx, c = 50 * kPx;
    for (u32 i = 0; i < circle.CountNodes(); i += 3) {
        const Point p = circle.GetNode(i);
        EXPECT_NEAR(std::hypot(p.x - c, p.y - c), r, 1e-9) << i;
    }
    // The middle of each quarter is within the usual 0.03 % of the radius.
    const Point m = circle.GetNode(0), h1 = circle.GetNode(1), h2 = circle.GetNode(2), e = circle.GetNode(3);
    const Point mid{(m.x + 3 * h1.x + 3 * h2.x + e.x) / 8, (m.y + 3 * h1.y + 3 * h2.y + e.y) / 8};
    EXPECT_NEAR(std::hypot(mid.x - c, mid.y - c), r, r * 3e-4);
}

TEST(SvgImportTest, UnitsAndViewBoxGivePointsWithTheYAxisUp) {
    struct Case {
        const char* attributes;
        double width;  // of the drawn 0..10 square, points
        double height; // of the picture, points: its lower edge lies on the origin
    } cases[] = {
        {"width='100' height='100'", 10 * kPx, 100 * kPx},
        {"width='100mm' height='100mm' viewBox='0 0 100 100'", 10 * 72 / 25.4, 100 * 72 / 25.4},
        {"width='10cm' height='10cm' viewBox='0 0 100 100'", 10 * 72 / 25.4, 100 * 72 / 25.4},
        {"width='1in' height='1in' viewBox='0 0 100 100'", 7.2, 72},
        {"width='100pt' height='100pt' viewBox='0 0 100 100'", 10, 100},
        {"width='10pc' height='10pc' viewBox='0 0 100 100'", 12, 120},
        {"viewBox='0 0 100 100'", 10 * kPx, 100 * kPx},
        {"width='200' height='100' viewBox='0 0 100 100'", 10 * kPx, 100 * kPx}, // meet: the smaller scale
    };
    for (const Case& c : cases) {
        ReadDrawing r = ReadSvgText(Svg("<path d='M0 0 H10 V10 H0 z M 0 20 h 1'/>", c.attributes));
        ASSERT_TRUE(r.read.ok) << c.attributes;
        const PathObject& path = r.Path(0);
        EXPECT_NEAR(path.GetNode(1).x - path.GetNode(0).x, c.width, 1e-9) << c.attributes;
        // The square at the top of the picture is above the line drawn below it.
        EXPECT_GT(path.GetNode(0).y, path.GetNode(5).y) << c.attributes;
        EXPECT_NEAR(path.GetNode(0).y, c.height, 1e-9) << c.attributes;
    }
}

TEST(SvgImportTest, ColoursAndStylesFromAttributesStyleAndSheets) {
    const std::string body =
        "<style>/* sheet */ rect { fill: #00ff00 } .warn { stroke: rgb(255, 0, 0) } rect.warn { "
        "stroke-width: 4 }"
        "@media print { rect { fill: blue } }</style>"
        "<g fill='navy' color='#123456' transform='scale(2)'>"
        "<path d='M0 0 h1 v1z'/>"                                   // inherited named colour
        "<path d='M0 0 h1 v1z' fill='#abc' stroke='currentColor'/>" // #rgb, currentColor
        "<rect class='warn' width='1' height='1'/>"                 // element and class rules
        "<rect class='warn' width='1' height='1' style='fill:none;stroke-dasharray:2 1 1'/>"
        "<path d='M0 0 h1 v1z' fill-opacity='0.4' stroke='black' stroke-opacity='0.6'/>"
        "</g>";
    ReadDrawing r = ReadSvgText(Svg(body));
    ASSERT_TRUE(r.read.ok);
    ASSERT_EQ(r.Leaves().size(), 5u);
    const auto colour = [](u32 rgb) { return SwapRedBlue(rgb); };
    EXPECT_TRUE(r.Path(0).HasFill());
    EXPECT_EQ(r.Path(0).GetFillColor(), colour(0x000080));
    EXPECT_FALSE(r.Path(0).HasStroke());
    EXPECT_EQ(r.Path(1).GetFillColor(), colour(0xaabbcc));
    EXPECT_EQ(r.Path(1).GetStrokeColor(), colour(0x123456));
    EXPECT_DOUBLE_EQ(r.Path(1).GetPenWidth(), 2 * kPx); // width 1, scaled by 2
    EXPECT_EQ(r.Path(2).GetFillColor(), colour(0x00ff00));
    EXPECT_EQ(r.Path(2).GetStrokeColor(), colour(0xff0000));
    EXPECT_DOUBLE_EQ(r.Path(2).GetPenWidth(), 4 * 2 * kPx);
    EXPECT_FALSE(r.Path(3).HasFill());
    // 2 1 1 is taken twice, then in points at the scale of 1.5: 3 2 2 3 2 2 (rounded).
    EXPECT_EQ(r.Path(3).GetDashCount(), 6u);
    EXPECT_EQ(r.Path(3).GetDashPattern(), 0x020203020203u);
    EXPECT_FALSE(r.Path(4).HasFill());
    EXPECT_TRUE(r.Path(4).HasStroke());
    EXPECT_EQ(r.read.report.Message(), "1 Fläche oder Linie unter 50 % Deckkraft nicht gezeichnet");
}

TEST(SvgImportTest, WhatCannotBeKeptIsCountedInOneMessage) {
    const std::string body = "<defs><linearGradient id='g'><stop offset='0' stop-color='#000000'/>"
                             "<stop offset='1' stop-color='#ffffff'/></linearGradient>"
                             "<radialGradient id='r' xlink:href='#g'/><pattern id='p' width='2' height='2'/>"
                             "<clipPath id='c'><rect width='5' height='5'/></clipPath></defs>"
                             "<rect width='10' height='10' fill='url(#g)'/>"
                             "<rect width='10' height='10' fill='url(#r)' stroke='url(#g)'/>"
                             "<rect width='10' height='10' fill='url(#p) red' clip-path='url(#c)'/>"
                             "<image width='10' height='10' xlink:href='x.png'/>";
    ReadDrawing r = ReadSvgText(Svg(body));
    ASSERT_TRUE(r.read.ok);
    EXPECT_EQ(r.Path(0).GetFillColor(), SwapRedBlue(0x808080)); // the middle colour
    EXPECT_EQ(r.Path(1).GetFillColor(), SwapRedBlue(0x808080)); // stops of the gradient it refers to
    EXPECT_EQ(r.Path(2).GetFillColor(), SwapRedBlue(0xff0000)); // a pattern's fallback
    EXPECT_EQ(
        r.read.report.Message(),
        "3 Verläufe als Flächenfarbe übernommen, 1 Muster ausgelassen, 1 Beschneidungspfad ausgelassen, "
        "1 Bild ausgelassen");
}

TEST(SvgImportTest, LayersGroupsAndUse) {
    const std::string body =
        "<defs><symbol id='s'><rect width='2' height='2'/></symbol></defs>"
        "<g inkscape:groupmode='layer' inkscape:label='Umriss'><g><path d='M0 0 h5'/></g>"
        "<use xlink:href='#s' x='10' y='0'/><use xlink:href='#p' transform='translate(0 20)'/></g>"
        "<g inkscape:groupmode='layer' inkscape:label='Maße' style='display:none'>"
        "<path id='p' d='M0 0 v5' stroke='black'/></g>";
    ReadDrawing r = ReadSvgText(Svg(body));
    ASSERT_TRUE(r.read.ok);
    ASSERT_EQ(r.drawing.LayerCount(), 2u);
    Layer& outline = *r.drawing.LayerAt(0);
    EXPECT_STREQ(outline.GetName().CStr(), "Umriss");
    EXPECT_FALSE(outline.IsHidden());
    EXPECT_STREQ(r.drawing.LayerAt(1)->GetName().CStr(), "Maße");
    EXPECT_TRUE(r.drawing.LayerAt(1)->IsHidden());
    ASSERT_EQ(outline.ChildCount(), 3u);
    for (u32 i = 0; i < 3; ++i)
        EXPECT_EQ(outline.ChildAt(i)->Kind(), ObjectKind::Group) << i;
    // The symbol's square is placed at x = 10 px; the used path keeps its style, moved by 20 px.
    const PathObject& square = r.Path(1);
    EXPECT_NEAR(square.GetNode(0).x, 10 * kPx, 1e-9);
    const PathObject& used = r.Path(2);
    const PathObject& original = r.Path(3);
    EXPECT_TRUE(used.HasStroke());
    EXPECT_NEAR(original.GetNode(0).y - used.GetNode(0).y, 20 * kPx, 1e-9);

    // Imported into a drawing, the layers become named groups of the one group.
    Document ids;
    Group group;
    ASSERT_TRUE(ReadPictureAsGroup(PictureFormat::Svg, Svg(body), ids, group).ok);
    ASSERT_EQ(group.ChildCount(), 2u);
    EXPECT_STREQ(group.ChildAt(1)->GetName().CStr(), "Maße");
    EXPECT_TRUE(group.ChildAt(1)->IsHidden());
}

TEST(SvgImportTest, TextsOnePerPositionedRun) {
    const std::string body =
        "<text x='10' y='20' font-family='NoSuchFont, serif' font-size='20' font-weight='bold' fill='blue'>"
        "Hallo <tspan font-style='italic'>Welt</tspan>"
        "<tspan x='10' y='50'>  zweite\n   Zeile </tspan></text>"
        "<text x='0' y='0' transform='translate(50 50) rotate(-90)' style='font-family:Courier "
        "New'>oben</text>"
        "<text x='0' y='0'> </text>";
    ReadDrawing r = ReadSvgText(Svg(body));
    ASSERT_TRUE(r.read.ok);
    ASSERT_EQ(r.Leaves().size(), 3u);
    TextObject& first = r.Text(0);
    EXPECT_STREQ(first.GetText().CStr(), "Hallo Welt");
    EXPECT_STREQ(first.GetFontName().CStr(), "Times New Roman");
    EXPECT_DOUBLE_EQ(first.GetSize(), 20 * kPx);
    EXPECT_TRUE(first.IsBold());
    EXPECT_FALSE(first.IsItalic());
    EXPECT_EQ(first.GetFillColor(), SwapRedBlue(0x0000ff));
    EXPECT_EQ(first.GetTextMatrix(), Matrix{});
    TextObject& second = r.Text(1);
    EXPECT_STREQ(second.GetText().CStr(), "zweite Zeile");
    EXPECT_NEAR(first.GetPosition().y - second.GetPosition().y, 30 * kPx, 1e-9);
    EXPECT_NEAR(first.GetPosition().x, second.GetPosition().x, 1e-9);
    TextObject& up = r.Text(2);
    EXPECT_STREQ(up.GetFontName().CStr(), "Courier New");
    // Turned by -90 degrees in SVG's y-down space: the baseline runs up the page.
    EXPECT_NEAR(up.GetTextMatrix().m11, 0, 1e-12);
    EXPECT_NEAR(up.GetTextMatrix().m12, 1, 1e-12);
    EXPECT_EQ(r.read.report.Message(), "1 leerer Text ausgelassen");
}

// Objects keep no hidden flag in the drawing's files, so what the picture hides is left out and
// counted rather than shown again after saving; a hidden layer stays a hidden layer.
TEST(SvgImportTest, HiddenElementsAreLeftOutAndCounted) {
    ReadDrawing r =
        ReadSvgText(Svg("<path d='M0 0 h5' display='none'/><path d='M0 0 h5' visibility='hidden'/>"
                        "<g style='display:none'><path d='M0 0 h5'/></g>"
                        "<text visibility='hidden'>weg</text><path d='M0 0 h5'/>"));
    ASSERT_EQ(r.Leaves().size(), 1u);
    EXPECT_FALSE(r.Path(0).IsHidden());
    EXPECT_EQ(r.read.report.Count(LeftOut::Invisible), 4u);
    EXPECT_EQ(r.read.report.Message(), "4 ausgeblendete Elemente ausgelassen");
}

TEST(SvgImportTest, HostileInputIsRefusedOrSkipped) {
    // Numbers beyond 1e9 points after scaling, or not finite, drop their element.
    ReadDrawing bad = ReadSvgText(Svg("<path d='M0 0 L 2e9 0'/><path d='M0 0 h1' transform='scale(1e300)'/>"
                                      "<rect width='1e400' height='1'/><path d='M0 0 h 5'/>"));
    ASSERT_TRUE(bad.read.ok);
    EXPECT_EQ(bad.Leaves().size(), 1u);
    EXPECT_EQ(bad.read.report.Count(LeftOut::BadNumber), 2u); // 1e400 is no number: no rect at all

    struct Case {
        std::string text;
        const char* error;
    } refused[] = {
        {"not xml", "Die Datei ist kein lesbares XML."},
        {"<html/>", "Die Datei enthält keine SVG-Grafik."},
        {Svg(Repeated("<g>", 300) + Repeated("</g>", 300)),
         "Die Elemente sind tiefer als 256 Ebenen verschachtelt."},
    };
    for (const Case& c : refused) {
        ReadDrawing r = ReadSvgText(c.text);
        EXPECT_FALSE(r.read.ok);
        EXPECT_EQ(r.read.error, c.error);
    }

    // References that multiply: refused once more elements than the limit would be made.
    std::string body = "<defs><path id='a0' d='M0 0 h1'/>";
    for (int i = 1; i <= 12; ++i) {
        const std::string previous = "#a" + std::to_string(i - 1);
        body += "<g id='a" + std::to_string(i) + "'>";
        for (int k = 0; k < 4; ++k)
            body += "<use xlink:href='" + previous + "'/>";
        body += "</g>";
    }
    body += "</defs><use xlink:href='#a12'/>";
    ImportLimits limits;
    limits.mostElements = 100000;
    ReadDrawing bomb = ReadSvgText(Svg(body), limits);
    EXPECT_FALSE(bomb.read.ok);
    EXPECT_EQ(bomb.read.error, "Die Grafik hat mehr als 100000 Elemente.");

    // A use that refers to its own group ends at the nesting limit.
    ReadDrawing loop = ReadSvgText(Svg("<g id='x'><path d='M0 0 h1'/><use xlink:href='#x'/></g>"));
    EXPECT_TRUE(loop.read.ok);
    EXPECT_EQ(loop.read.report.Count(LeftOut::TooDeep), 1u);
}

} // namespace
} // namespace velmar
