// The native writer: the file frame, the records and the attribute compression.
#include "nativeformat/NativeWriter.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "nativeformat/NativeAttributes.h"
#include "nativeformat/NativeNodes.h"
#include "nativeformat/NativeReader.h"
#include "nativeformat/NativeStyleState.h"
#include "text/TextObject.h"

#include <gtest/gtest.h>

#include <string>

namespace velmar {
namespace {

// Test texts are written with "\n"; the format ends every line with "\r\n".
std::string Crlf(const std::string& text) {
    std::string out;
    // A text that already has "\r\n" would get a second "\r", so pass texts with plain "\n".
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Takes a whole document, a layer or one object. The document comes out with header, Layer lines
// and end line; a layer passed by itself begins with its first record.
std::string Written(GraphicObject& object) {
    String out;
    WriteNative(object, out);
    return std::string(out.View());
}

// The path comes from new, and the callers hand it on to AddObject or Insert without deleting it.
PathObject* Line(double x1, double y1, double x2, double y2) {
    auto* path = new PathObject();
    path->MoveTo(x1, y1);
    path->LineTo(x2, y2);
    return path;
}

TEST(NativeWriter, WorkedExampleByteForByte) {
    Document doc;
    doc.NewLayer("Main", "EVP");
    auto* triangle = new PathObject();
    triangle->MoveTo(0, 0);
    triangle->LineTo(100, 0);
    // The close bit sits on the last corner itself, so ClosePath follows that node directly and no
    // line back to 0, 0 is written.
    triangle->AddNode(50, 86.6025, NodeLineTo | NodeClose);
    triangle->SetStrokeColor(0x0000FF);
    triangle->SetFillColor(0xAAAAAA);
    triangle->SetPenWidth(0.25);
    doc.AddObject(triangle);
    auto* text = new TextObject();
    text->SetName("Title");
    text->SetText("Hello");
    text->SetTextSize(10);
    text->SetTextPosition(20, 810);
    doc.AddObject(text);

    // The triangle has no name and therefore no PathObject line. Red sits in the lowest byte in
    // memory but comes first in the text, so 0x0000FF is written FF0000, and a colour of zero
    // shrinks to a single 0. The text is filled without an outline, so no stroke attributes
    // precede it.
    EXPECT_EQ(Written(doc), Crlf("Velmar Version 1.0\n"
                                 "\n"
                                 "Layer EVP Main\n"
                                 "\n"
                                 "StrokeColor FF0000\n"
                                 "PenWidth 0.25\n"
                                 "FillColor AAAAAA\n"
                                 "M\t0\t0\n"
                                 "L\t100\t0\n"
                                 "L\t50\t86.6025\n"
                                 "ClosePath\n"
                                 "B\n"
                                 "\n"
                                 "TextObject Title\n"
                                 "FillColor 0\n"
                                 "TextSize 10\n"
                                 "Text F 20 810 Hello\n"
                                 "\n"
                                 "VelmarEnd\n"));
}

TEST(NativeWriter, EmptyLayerAndEmptyGroupsWriteOnlyTheFrame) {
    Document doc;
    doc.CurrentLayer();
    // The blank after EVP is written even when the name is empty.
    EXPECT_EQ(Written(doc), Crlf("Velmar Version 1.0\n\nLayer EVP \n\nVelmarEnd\n"));

    // A group whose sole content is an empty group counts as empty as well, so neither leaves a
    // Group line.
    auto* outer = new Group();
    outer->Insert(new Group(), &doc, false, 0, -1, 0);
    doc.AddObject(outer);
    doc.AddObject(new PathObject()); // no entries
    // One node makes no drawable path. The reader drops such a path too.
    auto* single = new PathObject();
    single->MoveTo(1, 1);
    doc.AddObject(single);
    EXPECT_EQ(Written(doc), Crlf("Velmar Version 1.0\n\nLayer EVP \n\nVelmarEnd\n"));
}

TEST(NativeWriter, HiddenLayerStaysHidden) {
    Document doc;
    doc.NewLayer("A", "EVP");
    doc.AddObject(new Hotspot());
    doc.NewLayer("B", "EvP");
    // The header with its line end is 20 bytes long, and substr skips it. The hotspot has a
    // generated name, so the expected text takes it from the object.
    EXPECT_EQ(Written(doc).substr(20), Crlf("\nLayer EVP A\nHotspot p ") +
                                           std::string(doc.LayerAt(0)->ChildAt(0)->GetName().View()) +
                                           Crlf(" 0 1 1 0\n\nLayer EvP B\n\nVelmarEnd\n"));
}

// Hidden and locked layers are written so that the reader gives them back as they were.
TEST(NativeWriter, LayerOptionsKeepVisibilityAndLockThroughAReread) {
    struct Case {
        bool hidden;
        bool locked;
        const char* options;
    };
    // A small v means hidden, a small e means locked, and the two are independent of each other.
    const Case cases[] = {
        {false, false, "EVP"}, {true, false, "EvP"}, {false, true, "eVP"}, {true, true, "evP"}};
    Document doc;
    for (const Case& c : cases) {
        // Each layer is made with "EVP", so the letters expected later must come from SetHidden
        // and SetLocked. The options double as the layer's name, which lets the search below find
        // each pair.
        Layer* layer = doc.NewLayer(c.options, "EVP");
        layer->SetHidden(c.hidden);
        layer->SetLocked(c.locked);
        // Each layer needs an object, because the reader lets the next layer replace an empty one
        // and the count of 4 would fail.
        layer->Insert(Line(0, 0, 1, 1), &doc, false, 0, -1, 0);
    }
    const std::string text = Written(doc);
    Document reread;
    ASSERT_TRUE(LoadNativeText(reread, text.c_str()));
    ASSERT_EQ(reread.LayerCount(), 4u);
    for (u32 i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        EXPECT_NE(text.find(Crlf("\nLayer ") + c.options + " " + c.options + Crlf("\n")), std::string::npos)
            << text;
        EXPECT_EQ(reread.LayerAt(i)->IsHidden() != 0, c.hidden) << c.options;
        EXPECT_EQ(reread.LayerAt(i)->IsLocked(), c.locked) << c.options;
    }
    EXPECT_EQ(Written(reread), text);
}

TEST(NativeWriter, GroupsWriteTheirContentsBetweenGroupLines) {
    Document doc;
    auto* group = new Group();
    group->SetName("Box");
    doc.AddObject(group);
    auto* line = Line(0, 0, 1, 1);
    // Without a fill the path ends in S, and no FillColor line is written for it.
    line->SetFill(false);
    group->Insert(line, &doc, false, 0, -1, 0);
    EXPECT_EQ(Written(*doc.CurrentLayer()),
              Crlf("\nGroup Box\n\nPenWidth 0.25\nM\t0\t0\nL\t1\t1\nS\nGroupEnd\n"));
}

// The plain path comes first and needs no attribute line: its white fill matches the state the
// writer starts with, and its pen width is left out because it has no outline. The next path
// writes its three values, the last one repeats them and writes none.
TEST(NativeWriter, AttributeLinesOnlyWhenTheValueChanges) {
    Document doc;
    auto* first = Line(0, 0, 1234.56789, 2);
    auto* second = Line(0, 0, 1, 1);
    auto* plain = Line(0, 0, 1, 1);
    for (PathObject* p : {first, second})
        p->SetStrokeColor(0x00FF00);
    plain->SetStroke(false);
    plain->SetFillColor(0xFFFFFF);
    for (PathObject* p : {plain, first, second})
        doc.AddObject(p);
    // Coordinates keep six digits in all, so 1234.56789 becomes 1234.57.
    EXPECT_EQ(Written(*doc.CurrentLayer()), Crlf("\nM\t0\t0\nL\t1\t1\nF\n"
                                                 "\nStrokeColor 00FF00\nPenWidth 0.25\nFillColor AAAAAA\n"
                                                 "M\t0\t0\nL\t1234.57\t2\nB\n"
                                                 "\nM\t0\t0\nL\t1\t1\nB\n"));
}

TEST(NativeWriter, AttributeWritersRoundAndCompare) {
    String out;
    // One writer serves the whole test. Clearing the text does not reset the values it remembers,
    // so each call is compared with the ones before it.
    NativeWriter writer(out);
    writer.WritePenWidth(0.333);
    EXPECT_EQ(std::string(out.View()), Crlf("PenWidth 0.33\n"));

    out.Clear();
    // The comparison uses the rounded value: 12.004 rounds to 12, the size the writer starts with,
    // and the result 0 says that nothing was written. 12.46 becomes 12.5.
    EXPECT_EQ(writer.WriteTextSize(12.004), 0u);
    writer.WriteTextSize(12.46);
    EXPECT_EQ(std::string(out.View()), Crlf("TextSize 12.5\n"));

    out.Clear();
    // The lowest byte is the first dash number, and the list ends at the first zero, so the 4
    // behind the gap is not written.
    writer.WriteDash(0x0000000004000203ull); // 3, 2, 0, 4
    EXPECT_EQ(std::string(out.View()), Crlf("PenDash 3 2\n"));
    out.Clear();
    writer.WriteDash(0);
    EXPECT_EQ(std::string(out.View()), Crlf("PenDash 0\n"));
    out.Clear();
    // A pattern that begins with 0 is solid whatever follows. The solid line was just written, so
    // this counts as no change.
    EXPECT_EQ(writer.WriteDash(0x0000000000000200ull), 0u); // d0 = 0 is solid

    out.Clear();
    // All eight bytes are in use here, so the list ends without a zero to stop it.
    writer.WriteDash(0x0807060504030201ull);
    EXPECT_EQ(std::string(out.View()), Crlf("PenDash 1 2 3 4 5 6 7 8\n"));

    out.Clear();
    // The second call repeats the first and writes nothing. The third changes just the bold flag,
    // yet the whole line with the font name is written again.
    writer.WriteFont(String("Times New Roman"), true, true);
    writer.WriteFont(String("Times New Roman"), true, true);
    writer.WriteFont(String("Times New Roman"), false, true);
    EXPECT_EQ(std::string(out.View()), Crlf("TextFont bi Times New Roman\nTextFont i Times New Roman\n"));

    out.Clear();
    // 1.00001 rounds to 1 and so equals the untransformed state the writer starts with. Just the
    // second matrix produces a line.
    writer.WriteTextTransform({1.00001, 0, 0, 1});
    writer.WriteTextTransform({0, 1, -1, 0});
    EXPECT_EQ(std::string(out.View()), Crlf("TextTransform 0 1 -1 0\n"));
}

TEST(NativeWriter, NodeLines) {
    PathObject path;
    path.MoveTo(0, 0);
    path.CurveTo({1, 2}, {3, 4}, {5, 6});
    path.ClosePath(); // adds a closing line back to the start
    path.MoveTo(10, 10);
    path.LineTo(20, 10);
    // The end at 10.2 lies 0.2 from the start at 10. Closing moves it there instead of adding a
    // short line, so the expected curve ends at 10 10.
    path.CurveTo({21, 11}, {22, 12}, {10.2, 10});
    path.ClosePath(); // snaps the end onto the start, close bit on the Bézier end
    String out;
    WriteNodes(out, path.Points().Data(), path.Types().Data(), path.CountNodes(), false);
    EXPECT_EQ(std::string(out.View()), Crlf("M\t0\t0\nC\t1\t2\t3\t4\t5\t6\nL\t0\t0\nClosePath\n"
                                            "M\t10\t10\nL\t20\t10\nC\t21\t11\t22\t12\t10\t10\nClosePath\n"));

    PathObject mm;
    mm.MoveTo(2.834653369727658, 28.34653369727658);
    // With true the points are written in millimetres: 28.3465 points are 10 mm. The string is not
    // cleared beforehand, and the expected text holds the new line alone, so WriteNodes replaces
    // what was there.
    WriteNodes(out, mm.Points().Data(), mm.Types().Data(), mm.CountNodes(), true);
    EXPECT_EQ(std::string(out.View()), Crlf("M\t1\t10\n"));
}

// A close bit belongs on the last node of a subpath. Here it sits on the start and on a control
// point, where no ClosePath line may follow.
TEST(NativeWriter, StrayCloseBitsAreDroppedFromThePath) {
    PathObject path;
    path.AddNode(0, 0, NodeMoveTo | NodeClose);
    path.AddNode(1, 1, NodeBezier | NodeClose);
    path.AddNode(2, 2, NodeBezier);
    path.AddNode(3, 3, NodeBezier);
    path.SetStroke(false);
    path.SetFill(false);
    EXPECT_EQ(Written(path), Crlf("\nM\t0\t0\nC\t1\t1\t2\t2\t3\t3\nN\n"));
    // Writing corrects the path object itself, not just the text.
    EXPECT_EQ(path.GetNodeType(0), NodeMoveTo);
    EXPECT_EQ(path.GetNodeType(1), NodeBezier);
}

TEST(NativeWriter, TextRecord) {
    TextObject text;
    text.SetText("zwei\r\nZeilen");
    text.SetTextFont("Courier New");
    text.SetTextBold(true);
    text.SetStroke(true);
    text.SetStrokeColor(0x123456);
    text.SetTextPosition(-1.23456, 0.5);
    // A record must stay on one line, so "\r" and "\n" each become a blank, which gives two
    // between the words. The position is rounded to four decimals.
    EXPECT_EQ(Written(text), Crlf("\nFillColor 0\nStrokeColor 563412\nPenWidth 0.25\n"
                                  "TextFont b Courier New\nText B -1.2346 0.5 zwei  Zeilen\n"));
    // A text object without text writes nothing at all.
    TextObject empty;
    EXPECT_EQ(Written(empty), "");
}

TEST(NativeWriter, HotspotRecord) {
    Hotspot area;
    area.SetName("my area");
    area.SetArea(10, 0, 0, 5.123456);
    // Blanks separate the fields of this line, so the name is written with an underscore. The
    // object keeps its own name, as the next check shows.
    EXPECT_EQ(Written(area), Crlf("Hotspot p my_area 0 5.1235 10 0\n"));
    EXPECT_EQ(area.GetName(), "my area");

    Hotspot start;
    start.SetName("start");
    // The name "start" switches the mode to v, in the object as well as in the line.
    EXPECT_EQ(Written(start), Crlf("Hotspot v start 0 1 1 0\n"));
    EXPECT_EQ(start.GetMode(), 'v');

    Hotspot unnamed;
    // An empty name would shift the fields, so a generated one beginning with H_ is written and
    // also stored in the object.
    unnamed.SetName("");
    std::string line = Written(unnamed);
    EXPECT_EQ(line.rfind("Hotspot p H_", 0), 0u) << line;
    EXPECT_EQ(unnamed.GetName().View().substr(0, 2), "H_");
}

} // namespace
} // namespace velmar
