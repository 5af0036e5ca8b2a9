// The pages of the properties panel driven through fake controls: what typed values become.
#include "FakeDialogControls.h"

#include "app/panel/PropertyPages.h"
#include "model/Document.h"
#include "model/PathObject.h"
#include "model/Selection.h"

#include <gtest/gtest.h>
#include <vector>

namespace velmar {
namespace {

using platform::Notification;
using test::FakeDialogControls;

class PropertyPagesTest : public testing::Test {
protected:
    void SetUp() override {
        path = new PathObject;
        path->MoveTo(0, 0);
        path->LineTo(100, 0);
        document.AddObject(path);
    }

    Document document;
    PathObject* path = nullptr;
};

TEST_F(PropertyPagesTest, DashEditsAreReadAsBytesWhenLeftAfterAChange) {
    StylePage page(document);
    FakeDialogControls controls(page);
    page.Refresh(controls);
    struct Case {
        const char* typed;
        u8 stored;
    };
    // Unreadable text is 0, large numbers stop at 255, leading blanks are skipped.
    const std::vector<Case> cases = {{"7", 7},  {" 12", 12}, {"300", 255}, {"99999999999", 255},
                                     {"-3", 0}, {"abc", 0},  {"4,5", 4},   {"", 0}};
    for (const Case& c : cases) {
        controls.Type(kFirstDashEdit + 2, c.typed);
        page.OnCommand(controls, kFirstDashEdit + 2, Notification::KillFocus);
        u8 d[8] = {};
        path->GetDashDot(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7]);
        EXPECT_EQ(d[2], c.stored) << c.typed;
        EXPECT_EQ(document.Style.Dash[2], c.stored) << c.typed;
    }
    // Leaving an edit that was not changed sends nothing.
    path->SetDashDot(9, 9, 9, 9, 9, 9, 9, 9);
    page.OnCommand(controls, kFirstDashEdit, Notification::KillFocus);
    EXPECT_EQ(path->GetDashPattern(), 0x0909090909090909ull);
}

TEST_F(PropertyPagesTest, WidthTextWithCommaOrPointBecomesThePenWidth) {
    StylePage page(document);
    FakeDialogControls controls(page);
    page.Refresh(controls);
    EXPECT_EQ(controls.GetText(kWidthEdit), "0,25");
    for (const auto& [typed, width] : std::vector<std::pair<const char*, double>>{
             {"2,5", 2.5}, {"0.75", 0.75}, {"3 pt", 3.0}, {"dick", 0.0}}) {
        controls.Type(kWidthEdit, typed);
        page.OnCommand(controls, kWidthEdit, Notification::KillFocus);
        EXPECT_EQ(path->GetPenWidth(), width) << typed;
    }
}

TEST_F(PropertyPagesTest, EditsWithNothingSelectedSetTheStyleOfNewObjects) {
    Deselect(document, nullptr);
    StylePage page(document);
    FakeDialogControls controls(page);
    page.Refresh(controls);
    controls.Type(kWidthEdit, "4");
    page.OnCommand(controls, kWidthEdit, Notification::KillFocus);
    controls.SetChecked(kFillCheck, false);
    page.OnCommand(controls, kFillCheck, Notification::Clicked);
    EXPECT_EQ(document.Style.PenWidth, 4.0);
    EXPECT_EQ(document.Style.FillOn, 0u);
    EXPECT_EQ(path->GetPenWidth(), 0.25);
}

} // namespace
} // namespace velmar
