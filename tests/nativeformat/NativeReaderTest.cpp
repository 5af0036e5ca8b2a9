// The tolerant native reader: records, attribute lines, layers, groups and their tolerance.
#include "nativeformat/NativeReader.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "nativeformat/NativeStyleState.h"
#include "nativeformat/NativeWriter.h"
#include "tests/support/RecordingUi.h"
#include "text/TextObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace velmar {
namespace {

using testing::RecordingUi;

bool Load(Document& doc, const std::string& body) {
    return LoadNativeText(doc, "Velmar Version 1.0\r\n" + body);
}

GraphicObject* Child(Document& doc, u32 layer, u32 index) {
    Layer* l = doc.LayerAt(layer);
    return l ? l->ChildAt(index) : nullptr;
}

// Gives null for a missing layer as well as for an object of another kind, so a null result says
// that no path is there, not why.
PathObject* PathAt(Document& doc, u32 layer, u32 index) {
    GraphicObject* object = Child(doc, layer, index);
    return object && object->Kind() == ObjectKind::Path ? static_cast<PathObject*>(object) : nullptr;
}

// Without a Layer line the reader still leaves a layer behind, which is why the other tests can
// read LayerAt(0) from bodies that start directly with records.
TEST(NativeReader, HeaderAndEndGiveOneEmptyUnnamedLayer) {
    Document doc;
    ASSERT_TRUE(LoadNativeText(doc, "Velmar Version 1.0\r\n\r\nVelmarEnd\r\n"));
    ASSERT_EQ(doc.LayerCount(), 1u);
    EXPECT_EQ(doc.LayerAt(0)->ChildCount(), 0u);
    EXPECT_TRUE(doc.LayerAt(0)->GetName().IsEmpty());
}

TEST(NativeReader, RefusesATextWithoutHeader) {
    RecordingUi ui;
    Document doc;
    // The object is put in before the refusals so that the count of 1 afterwards shows that a
    // refused text leaves the drawing as it was.
    doc.AddObject(new Hotspot());
    // The header word must stand at the very start, in this case and as a whole word. "Velmarx"
    // runs on, a blank after the byte order mark shifts the word, and lower case doesn't match.
    for (const char* text : {"Velmarx Version 1.0\r\n", "", "\xEF\xBB\xBF Velmar", "velmar\n"}) {
        ui.messages.clear();
        EXPECT_FALSE(LoadNativeText(doc, text)) << text;
        ASSERT_EQ(ui.messages.size(), 1u);
        // rfind with position 0 tests for a prefix: it can match at index 0 or not at all. What
        // follows the prefix is the quoted start of the text, checked in the next test.
        EXPECT_EQ(ui.messages[0].rfind("Es ist keine Velmar-Datei.\r\n\r\nAnfang: ", 0), 0u);
    }
    EXPECT_EQ(doc.CountObjects(), 1u);
    // A byte order mark directly before the word is accepted. Version, line end and end line may
    // all be missing without a refusal.
    EXPECT_TRUE(LoadNativeText(doc, "\xEF\xBB\xBFVelmar\nVelmarEnd"));
    EXPECT_TRUE(LoadNativeText(doc, "Velmar"));
}

TEST(NativeReader, RefusalQuotesTheStartReadably) {
    struct Case {
        std::string text, quote;
    };
    // The literals are split because a hex escape would swallow a following b, e or B as another
    // digit. The length 5 keeps the zero byte inside the string. In the last entry 99 letters and
    // a two-byte character make 101 bytes, and the expected quote drops that character whole
    // instead of ending in half of it.
    const Case cases[] = {
        {"\xDC"
         "bersicht 2024",
         "Übersicht 2024"}, // 8-bit code page text
        {"Plan \xC3\xBC"
         "ber alles",
         "Plan über alles"}, // UTF-8 stays as it is
        {std::string("A\x01"
                     "B\0C",
                     5),
         "A B C"},                                                 // control and zero bytes
        {std::string(99, 'x') + "\xC3\xA4", std::string(99, 'x')}, // a character cut by the quote
    };
    for (const Case& c : cases) {
        RecordingUi ui;
        Document doc;
        EXPECT_FALSE(LoadNativeText(doc, c.text));
        ASSERT_EQ(ui.messages.size(), 1u);
        // The dots follow every quote, even one that holds the whole text, such as "A B C".
        EXPECT_EQ(ui.messages[0], "Es ist keine Velmar-Datei.\r\n\r\nAnfang: " + c.quote + " ...");
    }
}

TEST(NativeReader, AnyLineEndIsALineEnd) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        Document doc;
        std::string text = std::string("Velmar Version 1.0") + end + "Layer EVP A" + end + "M 1 2" + end +
                           "L 3 4" + end + "S" + end + "VelmarEnd" + end;
        ASSERT_TRUE(LoadNativeText(doc, text));
        PathObject* path = PathAt(doc, 0, 0);
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->CountNodes(), 2u);
        EXPECT_EQ(path->GetNode(1), (Point{3, 4}));
        // An exact "A" also shows that no part of the line end stays attached to the name.
        EXPECT_EQ(doc.LayerAt(0)->GetName(), "A");
    }
}

TEST(NativeReader, PathTakesTheCurrentStyle) {
    Document doc;
    // L and C come once before the M, where no path is open yet. Tabs separate numbers as well as
    // blanks do, and the colour FF stands for 0000FF with its leading zeros left out.
    ASSERT_TRUE(Load(doc, "PathObject  two words\r\nStrokeColor FF\r\nPenWidth 2.5\r\nPenDash 3 2 1\r\n"
                          "FillColor 00ff00\r\nL 9 9\r\nC 1 1 1 1 1 1\r\nM\t0\t0\r\nC 1 2 3 4 5 6\r\n"
                          "ClosePath\r\nS\r\n"));
    PathObject* path = PathAt(doc, 0, 0);
    ASSERT_NE(path, nullptr);
    // One blank separates the keyword from the name; the second blank already belongs to the name.
    EXPECT_EQ(path->GetName(), " two words");
    // Counted out: M gives 1 node, C gives 3, and ClosePath adds a line from 5 6 back to 0 0,
    // which makes 5.
    EXPECT_EQ(path->CountNodes(), 5u); // lines before the M are ignored; closing adds a line
    // The text has red first, the stored value has red in the lowest byte. So 0000FF in the text
    // becomes 0xFF0000 in memory, while 00FF00 reads the same both ways.
    EXPECT_EQ(path->GetStrokeColor(), 0xFF0000u);
    EXPECT_EQ(path->GetFillColor(), 0x00FF00u);
    EXPECT_TRUE(path->HasStroke());
    // S paints the outline alone. The fill colour is taken over all the same, although the fill is
    // off.
    EXPECT_FALSE(path->HasFill());
    EXPECT_EQ(path->GetPenWidth(), 2.5);
    // The first dash number goes into the lowest byte: 3, then 2 shifted by 8 bits, then 1 shifted
    // by 16 bits gives 0x010203.
    EXPECT_EQ(path->GetDashPattern(), 0x010203ull);
    EXPECT_EQ(path->GetNodeType(4) & NodeClose, NodeClose);
}

// The first path has a single node when B ends it, so no object is made. Its name stays pending
// and goes to the next path that is made.
TEST(NativeReader, ShortPathIsDroppedAndItsNameCarriesOver) {
    Document doc;
    ASSERT_TRUE(Load(doc, "PathObject keep\r\nM 1 1\r\nB\r\nF\r\nM 0 0\r\nL 1 1\r\nN\r\n"));
    ASSERT_EQ(doc.LayerAt(0)->ChildCount(), 1u);
    PathObject* path = PathAt(doc, 0, 0);
    EXPECT_EQ(path->GetName(), "keep");
    // N ends a path with neither outline nor fill, yet the object is kept.
    EXPECT_FALSE(path->HasStroke() || path->HasFill());
}

// Missing numbers count as 0: "TextTransform 2" gives 2 0 0 0 0 0 and "L 1" gives the point 1, 0.
// Unknown letters such as the x in "bix" or the X in "BX" are passed over, and the font name loses
// the blanks and tabs around it, whereas the text keeps its own leading blank.
TEST(NativeReader, PartialAttributeLines) {
    Document doc;
    ASSERT_TRUE(Load(doc, "PenDash 4\r\nTextTransform 2\r\nTextFont bix  \t Times New Roman \t\r\n"
                          "TextSize 20\r\nText BX 1 2  leading blank\r\nM 0 0\r\nL 1\r\nB\r\n"));
    auto* text = static_cast<TextObject*>(Child(doc, 0, 0));
    ASSERT_EQ(text->Kind(), ObjectKind::Text);
    EXPECT_EQ(text->GetText(), " leading blank");
    EXPECT_TRUE(text->HasFill() && text->HasStroke());
    EXPECT_EQ(text->GetFontName(), "Times New Roman");
    EXPECT_TRUE(text->IsBold() && text->IsItalic());
    EXPECT_EQ(text->GetSize(), 20);
    EXPECT_EQ(text->GetPosition(), (Point{1, 2}));
    EXPECT_EQ(text->GetTextMatrix(), (Matrix{2, 0, 0, 0, 0, 0}));
    PathObject* path = PathAt(doc, 0, 1);
    // A single dash number makes no pattern, so "PenDash 4" leaves the line solid.
    EXPECT_EQ(path->GetDashCount(), 0u);
    EXPECT_EQ(path->GetNode(1), (Point{1, 0}));
}

TEST(NativeReader, LayersAndHiddenLayers) {
    Document doc;
    ASSERT_TRUE(Load(doc, "Layer EVP A\r\nLayer EvP B\r\nM 0 0\r\nL 1 1\r\nB\r\nLayer EVP C D\r\n"
                          "M 0 0\r\nL 1 1\r\nB\r\nVelmarEnd\r\nM 0 0\r\nL 1 1\r\nB\r\n"));
    // There are three Layer lines but two layers: A is still empty when B begins, so B takes its
    // place at index 0. The lower-case v in "EvP" marks B as hidden.
    ASSERT_EQ(doc.LayerCount(), 2u);
    EXPECT_EQ(doc.LayerAt(0)->GetName(), "B");
    EXPECT_TRUE(doc.LayerAt(0)->IsHidden());
    EXPECT_EQ(doc.LayerAt(1)->GetName(), "C D");
    EXPECT_FALSE(doc.LayerAt(1)->IsHidden());
    EXPECT_EQ(doc.LayerAt(1)->ChildCount(), 1u); // nothing after the end line
    // The layer read last becomes the current one.
    EXPECT_EQ(doc.GetCurrentLayerIndex(), 1u);
}

// "M 0 0" opens a path in the outer group, then the inner group comes with a path of its own.
// After its GroupEnd, "L 1 1" continues the outer path. The second of the two GroupEnd lines in a
// row has no group left to close and is ignored.
TEST(NativeReader, GroupsNestAndEndAtGroupEndOrLayer) {
    Document doc;
    ASSERT_TRUE(Load(doc, "Group outer\r\nM 0 0\r\nGroup inner\r\nM 5 5\r\nL 6 6\r\nS\r\nGroupEnd\r\n"
                          "L 1 1\r\nB\r\nGroupEnd\r\nGroupEnd\r\nGroup open\r\nM 0 0\r\nL 2 2\r\nB\r\n"
                          "Layer EVP next\r\nM 0 0\r\nL 3 3\r\nB\r\n"));
    ASSERT_EQ(doc.LayerCount(), 2u);
    Layer* first = doc.LayerAt(0);
    ASSERT_EQ(first->ChildCount(), 2u);
    auto* outer = static_cast<Group*>(first->ChildAt(0));
    ASSERT_EQ(outer->Kind(), ObjectKind::Group);
    EXPECT_EQ(outer->GetName(), "outer");
    ASSERT_EQ(outer->ChildCount(), 2u); // the inner group, then the path begun before it
    EXPECT_EQ(outer->ChildAt(0)->GetName(), "inner");
    // The two nodes are 0, 0 and 1, 1. With a node buffer shared between group levels, the inner
    // path would have disturbed them.
    EXPECT_EQ(static_cast<PathObject*>(outer->ChildAt(1))->CountNodes(), 2u);
    EXPECT_EQ(static_cast<Group*>(first->ChildAt(1))->ChildCount(), 1u);
    // The group "open" has no GroupEnd, so the Layer line ends it. Otherwise this path would land
    // inside the group instead of on the new layer.
    EXPECT_EQ(doc.LayerAt(1)->ChildCount(), 1u);
}

TEST(NativeReader, HotspotAndIgnoredLines) {
    Document doc;
    // The first five lines leave no object behind, not even the repeated header word, which counts
    // as a header at the start of the text alone.
    ASSERT_TRUE(Load(doc, "% comment\r\nBitmapObject x\r\nVelmar again\r\nUnknown 1 2\r\nP 2147483648\r\n"
                          "Hotspot v my_area 10 0 0 5 extra\r\nHotspot\r\n"));
    ASSERT_EQ(doc.LayerAt(0)->ChildCount(), 2u);
    auto* hotspot = static_cast<Hotspot*>(Child(doc, 0, 0));
    EXPECT_EQ(hotspot->GetName(), "my_area");
    EXPECT_EQ(hotspot->GetMode(), 'v');
    // The corners may come in any order and are sorted: x 10 and 0 become 0 and 10, y 0 and 5
    // become 5 and 0. Words after the fourth number are ignored.
    EXPECT_EQ(hotspot->GetArea(), (Rect{0, 5, 10, 0}));
    auto* bare = static_cast<Hotspot*>(Child(doc, 0, 1));
    // A line with nothing after the keyword still makes an object, with mode p and an empty area.
    EXPECT_EQ(bare->GetMode(), 'p');
    EXPECT_EQ(bare->GetArea(), (Rect{0, 0, 0, 0}));
}

TEST(NativeReader, ReadNativeSelectsOnlyDirectChildren) {
    Document doc;
    // ReadNative takes a bare fragment without header or end line and reads it straight into the
    // given layer.
    TextCursor text("M 0 0\nL 1 1\nB\nGroup g\nM 0 0\nL 1 1\nB\nGroupEnd\n");
    NativeStyleState style;
    NativeReadNotes notes;
    EXPECT_EQ(ReadNative(*doc.CurrentLayer(), text, true, style, notes), 0);
    // The two are the path and the group. The path inside the group is not selected by itself,
    // since it already belongs to a selected object.
    ASSERT_EQ(doc.Selection.Count(), 2u);
    EXPECT_EQ(doc.Selection.At(1)->Kind(), ObjectKind::Group);
}

// Groups beyond the limit are not created, and their contents land in the deepest group that is.
// Their GroupEnd lines must still be counted off, or the surplus ends would close the kept groups
// too early.
TEST(NativeReader, DeepGroupNestingIsBounded) {
    RecordingUi ui;
    std::string text = "Velmar Version 1.0\n";
    const int depth = 100000;
    for (int i = 0; i < depth; ++i)
        text += "Group\n";
    text += "M 0 0\nL 1 1\nB\n";
    for (int i = 0; i < depth; ++i)
        text += "GroupEnd\n";
    text += "M 0 0\nL 2 2\nB\nVelmarEnd\n";
    Document doc;
    ASSERT_TRUE(LoadNativeText(doc, text));
    // One message covers the whole text, however many groups went over the limit.
    EXPECT_EQ(ui.messages.size(), 1u);
    Layer* layer = doc.LayerAt(0);
    ASSERT_EQ(layer->ChildCount(), 2u); // the outermost group and the path after all group ends
    int levels = 0;
    GraphicObject* object = layer->ChildAt(0);
    // Goes down through the first child of each group. The single path at the bottom stops the
    // loop.
    while (object->Kind() == ObjectKind::Group) {
        ++levels;
        object = static_cast<Group*>(object)->ChildAt(0);
    }
    EXPECT_EQ(levels, kMaxNativeGroupDepth);
    EXPECT_EQ(object->Kind(), ObjectKind::Path);
}

// Reads text into a fresh drawing and writes that drawing; empty when the text is refused.
std::string ReadAndWrite(std::string_view text) {
    auto doc = std::make_unique<Document>();
    String out;
    if (LoadNativeText(*doc, text))
        WriteNative(*doc, out);
    return std::string(out.View());
}

// Whatever was read, its text settles: written again it reads back to the same text.
void ExpectSettles(std::string_view text, const std::string& what) {
    std::string first = ReadAndWrite(text);
    // An empty result means the text was refused, as with a cut inside the header word, so there
    // is nothing to compare.
    if (first.empty())
        return;
    std::string second = ReadAndWrite(first);
    // The chain is text, first, second, third writing. The first may differ from the text, and the
    // second from the first; from the second on nothing may change.
    EXPECT_EQ(ReadAndWrite(second), second) << what;
}

TEST(NativeReader, NumbersThatAreInfiniteOrNoneSkipTheirObject) {
    const std::string good = "PathObject good\r\nM 0 0\r\nL 10 0\r\nS\r\n";
    struct Case {
        const char* hostile;
        u32 objects; // read besides the good path
    };
    // 1e999 exceeds the range of a double and turns infinite, so it is treated like a written inf.
    // One bad node costs the whole path: in the second entry "M 0 0" and "L 5 5" would still make
    // a path, yet no object is expected.
    const Case cases[] = {
        {"PathObject bad\r\nM nan 0\r\nL 10 10\r\nS\r\n", 0},
        {"M 0 0\r\nL 1e999 0\r\nL 5 5\r\nB\r\n", 0},
        {"M 0 0\r\nC 1 1 2 -inf 3 3\r\nF\r\n", 0},
        {"Text l nan 5 hello\r\n", 0},
        {"Hotspot p h 0 0 inf 1\r\n", 0},
        {"PenWidth nan\r\nM 0 0\r\nL 1 1\r\nS\r\n", 1}, // the value goes, the path stays
        {"TextTransform 1 nan 0 1\r\nText l 0 0 x\r\n", 1},
    };
    for (const Case& c : cases) {
        RecordingUi ui;
        Document doc;
        // The good path stands before and after the bad entry, which gives the 2 in the count and
        // shows that reading recovers. The end line is needed too, because without it a second
        // message would report damage.
        ASSERT_TRUE(Load(doc, "\r\nLayer EVP A\r\n" + good + c.hostile + good + "VelmarEnd\r\n"))
            << c.hostile;
        EXPECT_EQ(doc.LayerAt(0)->ChildCount(), 2 + c.objects) << c.hostile;
        ASSERT_EQ(ui.messages.size(), 1u) << c.hostile;
        EXPECT_EQ(ui.messages[0].rfind(
                      "Ein Eintrag mit einer unendlichen oder ungültigen Zahl wurde übersprungen, in "
                      "Zeile ",
                      0),
                  0u)
            << ui.messages[0];
        // A bad number that slipped into an object would show in its bounds, since an infinite or
        // undefined x spreads to left or right.
        for (u32 i = 0; i < doc.LayerAt(0)->ChildCount(); ++i) {
            Rect bounds = kEmptyBounds;
            Child(doc, 0, i)->GetBounds(bounds, true);
            EXPECT_TRUE(std::isfinite(bounds.left) && std::isfinite(bounds.right)) << c.hostile;
        }
    }
    RecordingUi ui;
    Document doc;
    ASSERT_TRUE(
        Load(doc, "M 0 0\r\nL 1 1\r\nS\r\nM nan 0\r\nL 1 1\r\nS\r\nM 0 0\r\nL inf 1\r\nS\r\nVelmarEnd\r\n"));
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"2 Einträge mit unendlichen oder ungültigen Zahlen wurden "
                                       "übersprungen, der erste in Zeile 5."});
}

TEST(NativeReader, ADamagedTextIsReadAsFarAsItGoesAndReported) {
    struct Case {
        const char* body;
        bool damaged;
        std::size_t line; // where reading stopped
        u32 objects;
    };
    const Case cases[] = {
        {"M 0 0\nL 1 1\nS\nVelmarEnd\n", false, 0, 1},
        {"M 0 0\nL 1 1\nS\n", true, 4, 1},                         // no end line
        {"M 0 0\nL 1 1\nS\nPathObject p\nM 0 0\nL 2", true, 7, 1}, // cut in a path
        {"PathObject a\nM 0 0\nL 1 1\nPathObject b\nM 5 5\nL 6 6\nS\nVelmarEnd\n", true, 5, 1},
        {"Group g\nM 0 0\nL 1 1\nGroupEnd\nVelmarEnd\n", true, 5, 1}, // lost in the group
        {"M 0 0\nL 1 1\nLayer EVP B\nVelmarEnd\n", true, 4, 0},
    };
    for (const Case& c : cases) {
        RecordingUi ui;
        Document doc;
        // Starts as the opposite of the expected value, so the test fails if the loader leaves the
        // flag unset in either outcome.
        bool damaged = !c.damaged;
        // Damage is not a refusal: the load still returns true and keeps what it could read.
        ASSERT_TRUE(LoadNativeText(doc, std::string("Velmar Version 1.0\n") + c.body, &damaged)) << c.body;
        EXPECT_EQ(damaged, c.damaged) << c.body;
        EXPECT_EQ(doc.LayerAt(0)->ChildCount(), c.objects) << c.body;
        if (!c.damaged) {
            EXPECT_TRUE(ui.messages.empty()) << c.body;
            continue;
        }
        EXPECT_EQ(ui.messages,
                  std::vector<std::string>{"Die Datei ist unvollständig oder beschädigt; geladen wurde, "
                                           "was lesbar war.\r\n\r\nDas Lesen endete in Zeile " +
                                           std::to_string(c.line) + "."})
            << c.body;
    }
}

TEST(NativeReader, ExamplesReadBackToTheSameText) {
    for (const char* name : {"isobox.velMar", "label.velMar", "layers.velMar"}) {
        // Binary mode keeps "\r\n" as it is in the file, which a byte-for-byte comparison needs.
        std::ifstream in(std::string(VELMAR_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // A file that can't be opened gives an empty text, which is refused and written as an
        // empty text too. The comparison below would then pass without testing anything.
        ASSERT_FALSE(text.str().empty()) << name;
        EXPECT_EQ(ReadAndWrite(text.str()), text.str()) << name;
    }
}

TEST(NativeReader, TruncatedAndGarbledTextsLoadTolerantly) {
    RecordingUi ui;
    std::ifstream in(std::string(VELMAR_SOURCE_DIR) + "/examples/layers.velMar", std::ios::binary);
    std::stringstream example;
    example << in.rdbuf();
    const std::string text = example.str();
    for (std::size_t cut = 0; cut <= text.size(); cut += 7)
        ExpectSettles(std::string_view(text).substr(0, cut), "cut at " + std::to_string(cut));

    // The fixed seed makes each run draw the same bytes, so a failing round can be repeated. All
    // rounds share one generator, and changing a loop count changes every later round.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        std::string garbled = text;
        // The first 20 bytes, the header with its "\r\n", stay intact. A damaged header would be
        // refused, and ExpectSettles would return before comparing anything.
        for (int k = 0; k < 20; ++k)
            garbled[20 + random() % (garbled.size() - 20)] = static_cast<char>(random());
        ExpectSettles(garbled, "garbled round " + std::to_string(round));
        // The short header is enough to be accepted, so the 500 random bytes after it reach the
        // line reader.
        std::string binary = "Velmar\n";
        for (int k = 0; k < 500; ++k)
            binary += static_cast<char>(random());
        ExpectSettles(binary, "binary round " + std::to_string(round));
    }
}

} // namespace
} // namespace velmar
