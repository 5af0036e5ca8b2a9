// The property command language on objects and on the selection.
#include "properties/PropertyCommands.h"

#include "model/Document.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "text/TextObject.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

// Packs dash lengths as GetDashPattern returns them, the first in the lowest byte: Dash({4, 2}) is
// 0x0204. At most eight fit, since a ninth would shift by 64, which is undefined.
u64 Dash(std::initializer_list<u8> bytes) {
    u64 pattern = 0;
    int shift = 0;
    for (u8 b : bytes) {
        // Without the cast the byte would be shifted as an int, which is too narrow from the fifth
        // length on.
        pattern |= static_cast<u64>(b) << shift;
        shift += 8;
    }
    return pattern;
}

TEST(PropertyCommands, StyleKeywordsOnAPath) {
    // Values that a script does not touch show the defaults of a new path: stroke colour 0, fill
    // 0xAAAAAA, both switched on, pen 0.25 and no dash. Colours are stored with red in the lowest
    // byte, so the script's FF0000 is expected as 0x0000FF.
    struct Case {
        const char* script;
        u32 stroke, fill, strokeOn, fillOn;
        double pen;
        u64 dash;
    } cases[] = {
        {"setfillcolor FF0000", 0, 0x0000FF, 1, 1, 0.25, 0},
        {"SetStrokeColor 0x123456\nSetStroke 0", 0x563412, 0xAAAAAA, 0, 1, 0.25, 0},
        {"SetFill 0\r\nSetPenWidth 1.5\r\n", 0, 0xAAAAAA, 1, 0, 1.5, 0},
        {"SetDashDot 4 2", 0, 0xAAAAAA, 1, 1, 0.25, Dash({4, 2})},
        {"SetDashDot\t1 2 3 4 5 6 7 8 9", 0, 0xAAAAAA, 1, 1, 0.25, Dash({1, 2, 3, 4, 5, 6, 7, 8})},
        {"SetDashDot 260 x", 0, 0xAAAAAA, 1, 1, 0.25, Dash({4})},
        {"SetPenWidth\nSetFillColor\nBogus 7", 0, 0, 1, 1, 0.0, 0},
        {"  \t SetPenWidth 2\n\n\nSETPENWIDTH 3", 0, 0xAAAAAA, 1, 1, 3.0, 0},
    };
    // A dash length keeps only its low byte, so 260 becomes 4, and a ninth length is dropped. A
    // missing argument counts as 0, an unknown keyword is skipped, and of two equal commands the
    // later one wins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        PathObject path;
        InterpretPropertyCommands(&path, c.script);
        EXPECT_EQ(path.GetStrokeColor(), c.stroke);
        EXPECT_EQ(path.GetFillColor(), c.fill);
        EXPECT_EQ(path.HasStroke(), c.strokeOn);
        EXPECT_EQ(path.HasFill(), c.fillOn);
        EXPECT_DOUBLE_EQ(path.GetPenWidth(), c.pen);
        EXPECT_EQ(path.GetDashPattern(), c.dash);
    }
}

TEST(PropertyCommands, NameIsTheArgumentUnchanged) {
    PathObject path;
    // Only one separator is removed after the keyword, so three blanks leave two, and the blank at
    // the end stays.
    InterpretPropertyCommands(&path, "SetName   Rad vorn ");
    EXPECT_STREQ(path.GetName().CStr(), "  Rad vorn ");
    Group group;
    InterpretPropertyCommands(&group, "SetName\tG");
    EXPECT_STREQ(group.GetName().CStr(), "G");
}

TEST(PropertyCommands, SettersAKindLacksAreHarmless) {
    Hotspot hotspot;
    const Rect area = hotspot.GetArea();
    // A hotspot takes neither colours nor text. Its area is compared because the position command
    // must not move it either.
    InterpretPropertyCommands(&hotspot,
                              "SetStrokeColor FF0000\nSetText abc\nSetTextStyle 3\nSetTextPosition 1 2");
    EXPECT_EQ(hotspot.GetArea(), area);
    // A null object, an empty script and a null script are all accepted and do nothing.
    InterpretPropertyCommands(nullptr, "SetName x");
    PathObject path;
    InterpretPropertyCommands(&path, "");
    InterpretPropertyCommands(&path, nullptr);
    EXPECT_EQ(path.GetFillColor(), 0xAAAAAAu);
}

// Builds a small tree: the layer holds outer and loose, outer holds inner and a, and inner holds
// b. Only outer is selected, so loose shows whether a command reaches beyond the selection, and b
// whether it goes down more than one level.
class PropertySelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Layer* layer = document.CurrentLayer();
        outer = new Group;
        layer->Insert(outer, &document, false, 0, -1, 0);
        inner = new Group;
        outer->Insert(inner, &document, false, 0, -1, 0);
        a = new PathObject;
        outer->Insert(a, &document, false, 0, -1, 0);
        b = new PathObject;
        inner->Insert(b, &document, false, 0, -1, 0);
        loose = new PathObject;
        layer->Insert(loose, &document, false, 0, -1, 0);
        AddToSelection(document, outer, false);
    }
    Document document;
    Group* outer = nullptr;
    Group* inner = nullptr;
    PathObject* a = nullptr;
    PathObject* b = nullptr;
    PathObject* loose = nullptr;
};

TEST_F(PropertySelectionTest, RecursionReachesEveryPathInNestedGroupsButNotTheGroups) {
    // With recursion the groups are only passed through: a and b take the script, while the names
    // of outer and inner stay empty.
    ExecPropertyCommand(document, "SetStrokeColor 00FF00\nSetName n", true, nullptr);
    EXPECT_EQ(a->GetStrokeColor(), 0x00FF00u);
    EXPECT_EQ(b->GetStrokeColor(), 0x00FF00u);
    EXPECT_EQ(loose->GetStrokeColor(), 0u);
    EXPECT_TRUE(outer->GetName().IsEmpty());
    EXPECT_TRUE(inner->GetName().IsEmpty());
    EXPECT_STREQ(b->GetName().CStr(), "n");
}

TEST_F(PropertySelectionTest, WithoutRecursionTheGroupItselfTakesTheScript) {
    // The selected group is the only target here. It takes the name, but the colour is not handed
    // down to its paths.
    ExecPropertyCommand(document, "SetName g\nSetStrokeColor 00FF00", false, nullptr);
    EXPECT_STREQ(outer->GetName().CStr(), "g");
    EXPECT_EQ(a->GetStrokeColor(), 0u);
}

TEST_F(PropertySelectionTest, AGivenGroupPassesTheScriptToItsDirectChildren) {
    // A given group replaces the selection as the starting point. Its direct children take the
    // script, inner as a group in its own right, while outer itself and the deeper b are left
    // alone.
    ExecPropertyCommand(document, "SetName c", false, outer);
    EXPECT_STREQ(inner->GetName().CStr(), "c");
    EXPECT_STREQ(a->GetName().CStr(), "c");
    EXPECT_TRUE(b->GetName().IsEmpty());
    EXPECT_TRUE(outer->GetName().IsEmpty());
}

} // namespace
} // namespace velmar

namespace velmar {
namespace {

TEST(PropertyCommands, TextKeywordsOnAText) {
    TextObject text;
    // Unlike a name, the font name is trimmed at both ends. A single position number serves for
    // both x and y, giving 10, 10. Style 3 is bold (1) plus italic (2).
    InterpretPropertyCommands(&text, "SetText Hallo Welt\nSetTextSize 20.5\nSetTextFont \t Courier New \r\n"
                                     "settextposition 10\nSetTextStyle 3\nSetFillColor 0000FF");
    EXPECT_STREQ(text.GetText().CStr(), "Hallo Welt");
    EXPECT_DOUBLE_EQ(text.GetSize(), 20.5);
    EXPECT_STREQ(text.GetFontName().CStr(), "Courier New");
    EXPECT_EQ(text.GetPosition(), (Point{10, 10}));
    EXPECT_TRUE(text.IsBold());
    EXPECT_TRUE(text.IsItalic());
    EXPECT_EQ(text.GetFillColor(), 0xFF0000u);
}

TEST(PropertyCommands, TextPositionAndStyleArguments) {
    // A third position number is ignored, and a position without arguments is 0, 0. Styles 0 to 3
    // set both flags, so 2 also clears bold, while 7 and -1 leave the style as it was.
    struct Case {
        const char* script;
        Point position;
        bool bold, italic;
    } cases[] = {
        {"SetTextPosition 3.5\t-2 9", {3.5, -2}, true, false},
        {"SetTextPosition", {0, 0}, true, false},
        {"SetTextStyle 2", {1, 1}, false, true},
        {"SetTextStyle 7", {1, 1}, true, false},
        {"SetTextStyle -1", {1, 1}, true, false},
        {"SetTextStyle 0", {1, 1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TextObject text;
        // Starting from 1, 1 and bold makes a command that changes nothing distinguishable from
        // one that writes zeros.
        text.SetTextPosition(1, 1);
        text.SetTextBold(true);
        InterpretPropertyCommands(&text, c.script);
        EXPECT_EQ(text.GetPosition(), c.position);
        EXPECT_EQ(text.IsBold(), c.bold);
        EXPECT_EQ(text.IsItalic(), c.italic);
    }
}

} // namespace
} // namespace velmar
