// The pages of the properties panel driven through fake controls: what typed values become.
#include "FakeDialogControls.h"

#include "app/panel/PropertyPages.h"
#include "model/Document.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "tests/support/RecordingUi.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmar {
namespace {

using platform::Notification;
using test::FakeDialogControls;
using testing::RecordingUi;

// The pages act on the selected object and on the document's style, so the tests look at both
// after an edit.
class PropertyPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = new PathObject;
        path->MoveTo(0, 0);
        path->LineTo(100, 0);
        // Adding the path also selects it. The tests with a selection depend on that, and the one
        // without has to deselect first.
        document.AddObject(path);
    }

    Document document;
    PathObject* path = nullptr;
};

// Typing alone stores nothing: the change is noted, and the value is read when the edit loses the
// focus. Each row types a text, leaves the edit and compares the stored byte, the message, the
// selected range and the text shown.
TEST_F(PropertyPagesTest, DashEditsAreReadAsBytesWhenLeftAfterAChange) {
    StylePage page(document);
    FakeDialogControls controls(page);
    page.Refresh(controls);
    struct Case {
        const char* typed;
        u8 stored;
        const char* message; // empty when the value is taken
        FakeDialogControls::Range selected;
        const char* shown; // what the edit shows afterwards
    };
    // The % stands for the typed text and is replaced in the loop below.
    const char* notAnInteger = "Fehler: Die Musterlänge \"%\" ist keine ganze Zahl.";
    const char* outOfRange = "Eine Musterlänge liegt zwischen 0 und 255; sie bleibt 12.";
    // The third edit, which belongs to index 2 of the pattern in the path and in the style.
    const int edit = kFirstDashEdit + 2;
    // There are two kinds of refusal. A whole number outside a byte, such as 300, puts the kept
    // value back into the edit. Text that is no whole number stays there with its bad part
    // selected: all of "abc", but just the x of "5x", from 1 to 2. An accepted text is not
    // rewritten, so " 12" keeps its space, and an empty edit counts as 0.
    const std::vector<Case> cases = {
        {"7", 7, "", {}, "7"},
        {" 12", 12, "", {}, " 12"},
        {"300", 12, outOfRange, {}, "12"},
        {"-3", 12, outOfRange, {}, "12"},
        {"abc", 12, notAnInteger, {edit, 0, 3}, "abc"},
        {"4,5", 12, notAnInteger, {edit, 0, 3}, "4,5"},
        {"5x", 12, notAnInteger, {edit, 1, 2}, "5x"},
        {"", 0, "", {}, ""},
    };
    for (const Case& c : cases) {
        // Path and style both get the 12 that the message names, so a refused row does not depend
        // on the row before it.
        if (c.stored == 12 && *c.message) // a refusal keeps what was there
            path->SetDashDot(0, 0, 12, 0, 0, 0, 0, 0), document.Style.Dash[2] = 12;
        // A new one for each row, so that its messages come from this row alone.
        RecordingUi ui;
        // The fake keeps its last selection; without clearing it, a row that selects nothing would
        // see the range of an earlier one.
        controls.selected = {};
        controls.Type(edit, c.typed);
        page.OnCommand(controls, edit, Notification::KillFocus);
        u8 d[8] = {};
        path->GetDashDot(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7]);
        EXPECT_EQ(d[2], c.stored) << c.typed;
        EXPECT_EQ(document.Style.Dash[2], c.stored) << c.typed;
        std::string message = c.message;
        if (const std::size_t at = message.find('%'); at != std::string::npos)
            message.replace(at, 1, c.typed);
        EXPECT_EQ(ui.messages,
                  message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message})
            << c.typed;
        EXPECT_EQ(controls.selected, c.selected) << c.typed;
        EXPECT_EQ(controls.GetText(edit), c.shown) << c.typed;
    }
    // Leaving an edit that was not changed sends nothing.
    path->SetDashDot(9, 9, 9, 9, 9, 9, 9, 9);
    // Nothing was typed into this edit since the refresh, so its old text must not overwrite the
    // nines set directly on the path.
    page.OnCommand(controls, kFirstDashEdit, Notification::KillFocus);
    // The eight entries are packed one per byte, so a change to any of them would show.
    EXPECT_EQ(path->GetDashPattern(), 0x0909090909090909ull);
}

TEST_F(PropertyPagesTest, WidthTextWithCommaOrPointBecomesThePenWidth) {
    StylePage page(document);
    FakeDialogControls controls(page);
    page.Refresh(controls);
    EXPECT_EQ(controls.GetText(kWidthEdit), "0,25");
    // The last row leaves the width at 4, which the refusals below expect to find unchanged.
    for (const auto& [typed, width] : std::vector<std::pair<const char*, double>>{
             {"2,5", 2.5}, {"0.75", 0.75}, {"3 pt", 3.0}, {" 4 ", 4.0}}) {
        RecordingUi ui;
        controls.Type(kWidthEdit, typed);
        page.OnCommand(controls, kWidthEdit, Notification::KillFocus);
        EXPECT_EQ(path->GetPenWidth(), width) << typed;
        EXPECT_TRUE(ui.messages.empty()) << typed;
    }
    // Anything but a number is a fault with its bad part selected; the width stays.
    for (const auto& [typed, from] : std::vector<std::pair<const char*, int>>{
             {"dick", 0}, {"5x", 1}, {"L 5", 0}, {"nan", 0}, {"1e999", 0}, {"2 mm", 1}}) {
        RecordingUi ui;
        controls.selected = {};
        controls.Type(kWidthEdit, typed);
        page.OnCommand(controls, kWidthEdit, Notification::KillFocus);
        EXPECT_EQ(path->GetPenWidth(), 4.0) << typed;
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Fehler: Die Breite \"" + std::string(typed) +
                                                        "\" ist keine Zahl."});
        // The edit had just lost the focus; a fault brings it back for correction.
        EXPECT_EQ(controls.focused, kWidthEdit);
        EXPECT_EQ(controls.selected,
                  (FakeDialogControls::Range{kWidthEdit, from, static_cast<int>(std::string(typed).size())}))
            << typed;
        EXPECT_EQ(controls.GetText(kWidthEdit), typed);
    }
    // A pen wider than 1000 pt is refused; the edit shows the width kept.
    RecordingUi ui;
    // Unlike 1e999 this is a finite number, so it passes as a number and fails at the limit, where
    // the text is replaced instead of selected.
    controls.Type(kWidthEdit, "1e9");
    page.OnCommand(controls, kWidthEdit, Notification::KillFocus);
    EXPECT_EQ(path->GetPenWidth(), 4.0);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Die Breite ist höchstens 1000 pt; sie bleibt 4,0 pt."});
    EXPECT_EQ(controls.GetText(kWidthEdit), "4,0");
}

TEST_F(PropertyPagesTest, EditsWithNothingSelectedSetTheStyleOfNewObjects) {
    // With no selection the edits reach the style alone; the path keeps its width of 0.25.
    Deselect(document, nullptr);
    StylePage page(document);
    FakeDialogControls controls(page);
    page.Refresh(controls);
    controls.Type(kWidthEdit, "4");
    page.OnCommand(controls, kWidthEdit, Notification::KillFocus);
    controls.SetChecked(kFillCheck, false);
    // SetChecked on the fake does not notify, so the click is reported separately.
    page.OnCommand(controls, kFillCheck, Notification::Clicked);
    EXPECT_EQ(document.Style.PenWidth, 4.0);
    EXPECT_EQ(document.Style.FillOn, 0u);
    EXPECT_EQ(path->GetPenWidth(), 0.25);
}

} // namespace
} // namespace velmar
