// Copy, cut and paste through a stand-in clipboard, and the plain-text import with its questions.
#include "nativeformat/Clipboard.h"

#include "editing/Grouping.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "nativeformat/NativeWriter.h"
#include "nativeformat/PlainTextImport.h"
#include "platform/Clipboard.h"
#include "platform/Ui.h"
#include "text/TextObject.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace velmar {
namespace {

// Keeps text like the system clipboard: every placed byte becomes one character of that code.
class FakeClipboard : public platform::Clipboard {
public:
    // Registers itself for as long as it lives, and the destructor clears the registration with
    // null. Two live at once would therefore cut each other off, so each test or loop pass builds
    // its own, ahead of the Document.
    FakeClipboard() { platform::SetClipboard(this); }
    ~FakeClipboard() override { platform::SetClipboard(nullptr); }

    bool HasText() const override { return hasText; }
    // Hands out the units even when it returns false. The unreadable case below depends on this:
    // the caller must go by the result, not by the text it received.
    bool GetText(std::u16string& out) const override {
        out = units;
        return hasText;
    }
    void SetText(const std::string& bytes) override {
        units.clear();
        // The cast to unsigned char has to come first: where char is signed, byte C3 would
        // otherwise widen to FFC3 instead of 00C3.
        for (char c : bytes)
            units.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
        hasText = true;
    }
    // The clipboard text as the bytes that were placed (each unit's low 8 bits).
    std::string Bytes() const {
        std::string bytes;
        for (char16_t unit : units)
            bytes.push_back(static_cast<char>(unit));
        return bytes;
    }

    // Open to the tests because SetText can only produce units up to FF; wide text such as U+20AC
    // is stored here directly, together with hasText.
    std::u16string units;
    bool hasText = false;
};

// Answers questions from a list (yes once it runs out) and keeps every message.
class AnsweringUi : public platform::Ui {
public:
    explicit AnsweringUi(std::deque<int> answers = {}) : answers_(std::move(answers)), scope_(*this) {}
    int Message(const std::string& text, u32 flags) override {
        messages.push_back(text);
        // Every message must be a yes/no question, so a plain notice during a paste fails the
        // test.
        EXPECT_EQ(flags & platform::kMsgButtonMask, platform::kMsgYesNo);
        if (answers_.empty())
            return platform::kIdYes;
        int answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::vector<std::string> messages;

private:
    std::deque<int> answers_;
    // Declared last so that it is built after the messages and answers and torn down before them.
    platform::ScopedUi scope_;
};

constexpr char kImportQuestion[] = "Möchten Sie ein automatisch generiertes Textobjekte einfügen?";

// The tests rely on AddObject leaving the new path as the only selected object: copy and cut work
// right after this call without selecting anything. The path is not deleted here once it has been
// handed over.
PathObject* AddPath(Document& doc, Point from, Point to) {
    auto* path = new PathObject();
    path->MoveTo(from);
    path->LineTo(to);
    path->SetStrokeColor(0x0000FF);
    path->SetPenWidth(0.5);
    path->SetFillColor(0x00AA00);
    path->SetFill(true);
    doc.AddObject(path);
    return path;
}

// Comparing two of these texts compares everything the writer puts out for an object, without
// naming the properties one by one; a property it does not write would go unnoticed.
std::string Record(GraphicObject* object) {
    String out;
    WriteNative(*object, out);
    return std::string(out.View());
}

GraphicObject* Top(Document& doc, u32 index) {
    return doc.CurrentLayer()->ChildAt(index);
}

TEST(Clipboard, CopiedPathPastesAsIdenticalSelectedPathInPlace) {
    FakeClipboard clipboard;
    Document doc;
    PathObject* original = AddPath(doc, {10, 20}, {30.5, 40});
    original->SetName("Kante");
    CopySelection(doc);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "begins with".
    EXPECT_EQ(clipboard.Bytes().rfind("Velmar Version 1.0\r\n", 0), 0u);
    EXPECT_TRUE(clipboard.Bytes().ends_with("\r\nVelmarEnd\r\n"));
    // A layer line would rename or add a layer on paste; without one the object lands in the
    // current layer.
    EXPECT_EQ(clipboard.Bytes().find("Layer"), std::string::npos);

    PasteClipboard(doc);
    ASSERT_EQ(doc.CurrentLayer()->ChildCount(), 2u);
    GraphicObject* pasted = Top(doc, 1);
    EXPECT_NE(pasted, original);
    EXPECT_EQ(Record(pasted), Record(original));
    ASSERT_EQ(doc.Selection.Count(), 1u);
    EXPECT_EQ(doc.Selection[0], pasted);
    EXPECT_FALSE(original->IsSelected());
}

TEST(Clipboard, CopiedGroupPastesItsMembersAsSelectedObjects) {
    FakeClipboard clipboard;
    Document doc;
    PathObject* first = AddPath(doc, {0, 0}, {1, 1});
    PathObject* second = AddPath(doc, {5, 5}, {6, 8});
    // The second path is already selected from being added, so this makes two, and grouping turns
    // them into one selected group.
    AddToSelection(doc, first, false);
    GroupSelection(doc);
    ASSERT_EQ(doc.Selection.Count(), 1u);
    GraphicObject* group = doc.Selection[0];
    ASSERT_EQ(group->Kind(), ObjectKind::Group);
    CopySelection(doc);
    EXPECT_EQ(clipboard.Bytes().find("Group"), std::string::npos);

    PasteClipboard(doc);
    // The original group counts as one child; the two pasted members lie loose beside it.
    ASSERT_EQ(doc.CurrentLayer()->ChildCount(), 3u);
    EXPECT_EQ(Top(doc, 0), group);
    ASSERT_EQ(doc.Selection.Count(), 2u);
    // The members keep their order in the group, although the first path was selected after the
    // second.
    EXPECT_EQ(doc.Selection[0], Top(doc, 1));
    EXPECT_EQ(doc.Selection[1], Top(doc, 2));
    EXPECT_EQ(Record(Top(doc, 1)), Record(first));
    EXPECT_EQ(Record(Top(doc, 2)), Record(second));
}

TEST(Clipboard, CutLeavesTheTextOnTheClipboardAndNothingSelected) {
    FakeClipboard clipboard;
    Document doc;
    PathObject* kept = AddPath(doc, {0, 0}, {1, 1});
    PathObject* cut = AddPath(doc, {2, 2}, {3, 3});
    // Taken before the cut, because the pointer is not used again once the object has left the
    // layer.
    const std::string record = Record(cut);
    CutSelection(doc);
    EXPECT_TRUE(doc.Selection.IsEmpty());
    ASSERT_EQ(doc.CurrentLayer()->ChildCount(), 1u);
    EXPECT_EQ(Top(doc, 0), kept);
    PasteClipboard(doc);
    ASSERT_EQ(doc.Selection.Count(), 1u);
    EXPECT_EQ(Record(doc.Selection[0]), record);
}

TEST(Clipboard, CopyWithoutSelectionLeavesTheClipboard) {
    FakeClipboard clipboard;
    clipboard.SetText("vorher");
    Document doc;
    AddPath(doc, {0, 0}, {1, 1});
    // Needed because AddPath leaves its path selected; otherwise the copy would overwrite the
    // text.
    Deselect(doc, nullptr);
    CopySelection(doc);
    CutSelection(doc);
    EXPECT_EQ(clipboard.Bytes(), "vorher");
    EXPECT_EQ(doc.CurrentLayer()->ChildCount(), 1u);
}

// The group cast is unchecked, so callers must pass a real Group. A null child or one of another
// kind gives null, which the tests assert on before using the text.
TextObject* TextAt(GraphicObject* group, u32 index) {
    GraphicObject* child = static_cast<Group*>(group)->ChildAt(index);
    return child && child->Kind() == ObjectKind::Text ? static_cast<TextObject*>(child) : nullptr;
}

TEST(Clipboard, PlainTextBecomesAGroupOfTexts) {
    FakeClipboard clipboard;
    clipboard.units = u"alpha \t\r\n\r\ngam\tma";
    clipboard.hasText = true;
    AnsweringUi ui({platform::kIdYes});
    Document doc;
    PasteClipboard(doc);
    ASSERT_EQ(ui.messages, std::vector<std::string>{kImportQuestion});
    ASSERT_EQ(doc.CurrentLayer()->ChildCount(), 1u);
    GraphicObject* group = Top(doc, 0);
    ASSERT_EQ(group->Kind(), ObjectKind::Group);
    EXPECT_EQ(group->GetName(), kImportGroupName);
    ASSERT_EQ(doc.Selection.Count(), 1u);
    EXPECT_EQ(doc.Selection[0], group);
    ASSERT_EQ(static_cast<Group*>(group)->ChildCount(), 2u);
    struct Expected {
        const char* text;
        Point position;
    };
    // Lines lie 10 apart from y 810 downwards. The blank second line makes no text but still uses
    // up 800, so the third lands at 790. Trailing blanks and tabs are dropped, and the tab inside
    // "gam\tma" becomes a space.
    const Expected expected[] = {{"alpha", {20, 810}}, {"gam ma", {20, 790}}};
    for (u32 i = 0; i < 2; ++i) {
        TextObject* text = TextAt(group, i);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), expected[i].text);
        EXPECT_EQ(text->GetPosition(), expected[i].position);
        EXPECT_EQ(text->GetSize(), 10.0);
        EXPECT_EQ(text->GetFontName(), "Arial");
        EXPECT_EQ(text->GetFillColor(), 0u);
        EXPECT_TRUE(text->HasFill());
        EXPECT_FALSE(text->HasStroke());
    }
}

std::u16string NumberedLines(int count) {
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        // These characters are all ASCII, so the plain cast cannot extend a sign.
        for (char c : "Zeile " + std::to_string(i))
            text.push_back(static_cast<char16_t>(c));
        text += u"\n";
    }
    return text;
}

TEST(Clipboard, LongImportAsksEveryHundredLines) {
    const std::string progress100 =
        "Es wurden 100 Zeilen für den Import vorbereitet.\r\n\r\nMöchten Sie fortfahren?";
    const std::string progress200 =
        "Es wurden 200 Zeilen für den Import vorbereitet.\r\n\r\nMöchten Sie fortfahren?";
    struct Case {
        std::deque<int> answers;
        std::vector<std::string> questions;
        u32 texts;
    };
    // A no stops the import but keeps what is prepared: refused at the first progress question,
    // 101 texts remain, "Zeile 0" to "Zeile 100". The first case lists a single answer, and its
    // two progress questions get the default yes. The line break after the last line adds no text,
    // hence 250 and not 251.
    const Case cases[] = {
        {{platform::kIdYes}, {kImportQuestion, progress100, progress200}, 250},
        {{platform::kIdYes, platform::kIdNo}, {kImportQuestion, progress100}, 101},
        {{platform::kIdYes, platform::kIdYes, platform::kIdNo},
         {kImportQuestion, progress100, progress200},
         201},
    };
    for (const Case& c : cases) {
        FakeClipboard clipboard;
        clipboard.units = NumberedLines(250);
        clipboard.hasText = true;
        AnsweringUi ui(c.answers);
        Document doc;
        PasteClipboard(doc);
        EXPECT_EQ(ui.messages, c.questions);
        ASSERT_EQ(doc.CurrentLayer()->ChildCount(), 1u);
        auto* group = static_cast<Group*>(Top(doc, 0));
        ASSERT_EQ(group->ChildCount(), c.texts);
        TextObject* last = TextAt(group, c.texts - 1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->GetText(), ("Zeile " + std::to_string(c.texts - 1)).c_str());
        // The texts run on in one column below zero: with 101 of them the last lies at 810 - 1000
        // = -190.
        EXPECT_EQ(last->GetPosition().y, 810.0 - 10.0 * (c.texts - 1));
    }
}

TEST(Clipboard, RefusedOrEmptyImportChangesNothing) {
    struct Case {
        std::u16string text;
        bool hasText;
        size_t questions;
    };
    const Case cases[] = {
        {u"hallo", true, 1},       // the import question answered no
        {u"", true, 0},            // nothing to import: no question
        {u" \t\r\n\r\n", true, 0}, // only blank lines
        {u"hallo", false, 0},      // the clipboard cannot be read
    };
    for (const Case& c : cases) {
        FakeClipboard clipboard;
        clipboard.units = c.text;
        clipboard.hasText = c.hasText;
        AnsweringUi ui({platform::kIdNo});
        Document doc;
        // Being selected as well as present, the path shows that neither the layer nor the
        // selection was touched.
        PathObject* path = AddPath(doc, {0, 0}, {1, 1});
        PasteClipboard(doc);
        EXPECT_EQ(ui.messages.size(), c.questions);
        EXPECT_EQ(doc.CurrentLayer()->ChildCount(), 1u);
        ASSERT_EQ(doc.Selection.Count(), 1u);
        EXPECT_EQ(doc.Selection[0], path);
    }
}

TEST(Clipboard, LayerLinesNameOrAddLayers) {
    FakeClipboard clipboard;
    clipboard.SetText("Velmar Version 1.0\r\n\r\nLayer EVP Eins\r\nM 0 0\r\nL 1 1\r\nS\r\n"
                      "\r\nLayer EvP Zwei\r\nM 2 2\r\nL 3 3\r\nS\r\n\r\nVelmarEnd\r\n");
    Document doc;
    PasteClipboard(doc);
    // Two layer lines give two layers, not three: the first one names the empty layer the new
    // document already has. The small v in the second line's flags goes with the hidden state
    // checked below.
    ASSERT_EQ(doc.LayerCount(), 2u);
    EXPECT_EQ(doc.LayerAt(0)->GetName(), "Eins");
    EXPECT_EQ(doc.LayerAt(0)->ChildCount(), 1u);
    EXPECT_EQ(doc.LayerAt(1)->GetName(), "Zwei");
    EXPECT_TRUE(doc.LayerAt(1)->IsHidden());
    EXPECT_EQ(doc.LayerAt(1)->ChildCount(), 1u);
    EXPECT_EQ(doc.Selection.Count(), 2u);

    PasteClipboard(doc); // the current layer holds objects now: the first layer line adds one
    ASSERT_EQ(doc.LayerCount(), 4u);
    EXPECT_EQ(doc.LayerAt(2)->GetName(), "Eins");
    EXPECT_EQ(doc.LayerAt(3)->GetName(), "Zwei");
    // Each paste replaces the selection; adding to it would give four.
    EXPECT_EQ(doc.Selection.Count(), 2u);
}

TEST(Clipboard, WideTextIsNarrowedOnlyWhenItIsNativeText) {
    // "ü" as UTF-8 is the two bytes C3 BC; copied native text carries them as two characters.
    struct Case {
        std::u16string units;
        size_t questions;
        const char* text; // UTF-8
    };
    // In the first case the units C3 and BC are joined back into one ü. In the second a byte order
    // mark precedes the header and FC is already the whole character, so it must become UTF-8
    // instead of a lone byte. The third has no header and goes through the import question. The
    // last has a unit above FF, which cannot be narrowed to a byte, yet still counts as native
    // text.
    const Case cases[] = {
        {u"Velmar Version 1.0\r\nText F 1 2 gr\u00C3\u00BCn\r\n", 0, "gr\xC3\xBCn"},
        {u"\uFEFFVelmar Version 1.0\nText F 1 2 gr\u00FCn\n", 0, "gr\xC3\xBCn"},
        {u"gr\u00FCn \u20AC", 1, "gr\xC3\xBCn \xE2\x82\xAC"},
        {u"Velmar\r\nText F 1 2 \u20AC", 0, "\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        FakeClipboard clipboard;
        clipboard.units = c.units;
        clipboard.hasText = true;
        AnsweringUi ui;
        Document doc;
        PasteClipboard(doc);
        EXPECT_EQ(ui.messages.size(), c.questions);
        ASSERT_EQ(doc.Selection.Count(), 1u);
        GraphicObject* pasted = doc.Selection[0];
        // Imported text arrives inside a group, native text as the object itself. The kind is
        // asserted to fit the question count before the pointer is used.
        TextObject* text =
            pasted->Kind() == ObjectKind::Group ? TextAt(pasted, 0) : static_cast<TextObject*>(pasted);
        ASSERT_EQ(pasted->Kind() == ObjectKind::Group, c.questions == 1);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), c.text);
    }
}

TEST(Clipboard, CopiedUtf8TextSurvivesTheRoundTrip) {
    FakeClipboard clipboard;
    Document doc;
    auto* text = new TextObject();
    // On the clipboard ß travels as the two units C3 and 9F, which the paste has to join again.
    text->SetText("Maß 5 µm");
    doc.AddObject(text);
    CopySelection(doc);
    PasteClipboard(doc);
    ASSERT_EQ(doc.Selection.Count(), 1u);
    // Makes sure that the pasted object is compared, not the original with itself.
    ASSERT_NE(doc.Selection[0], text);
    EXPECT_EQ(Record(doc.Selection[0]), Record(text));
}

} // namespace
} // namespace velmar
