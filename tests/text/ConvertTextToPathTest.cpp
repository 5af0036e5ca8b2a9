// Text to path: the new path carries the placed outline and the text's style.
#include "text/ConvertTextToPath.h"

#include "model/PathObject.h"
#include "text/TextObject.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

TEST(ConvertTextToPath, CopiesStyleAndEveryNodeOfTheOutline) {
    TextObject text;
    text.SetName("Titel");
    text.SetText("Rot");
    text.SetTextBold(true);
    text.SetTextPosition(40, 50);
    text.SetFillColor(0x0000FF);
    text.SetStroke(true);
    text.SetStrokeColor(0x00FF00);
    text.SetPenWidth(1.5);
    text.SetDashDot(4, 1, 0, 0, 0, 0, 0, 0);
    PathObject path;
    ConvertTextToPath(path, text);
    EXPECT_EQ(path.GetName(), ""); // the outline is unnamed, not the text
    EXPECT_EQ(path.GetFillColor(), 0x0000FFu);
    EXPECT_NE(path.HasFill(), 0u);
    EXPECT_EQ(path.GetStrokeColor(), 0x00FF00u);
    EXPECT_NE(path.HasStroke(), 0u);
    EXPECT_EQ(path.GetPenWidth(), 1.5);
    EXPECT_EQ(path.GetDashPattern(), 0x0104u);
    const PathObject outline =
        text.WithPlacedOutline([](const PathObject& placed) { return PathObject(placed); });
    ASSERT_GT(outline.CountNodes(), 0u);
    ASSERT_EQ(path.CountNodes(), outline.CountNodes());
    for (u32 i = 0; i < path.CountNodes(); ++i) {
        EXPECT_EQ(path.GetNode(i), outline.GetNode(i));
        EXPECT_EQ(path.GetNodeType(i), outline.GetNodeType(i));
    }
    Rect r;
    path.GetBounds(r, false);
    EXPECT_GE(r.left, 40.0);
    EXPECT_GT(r.bottom, 49.5); // on the baseline but for the round bottom of the o

    // A stroke that is off stays off; an emptied text converts to nothing.
    TextObject plain;
    plain.SetText("x");
    plain.UpdateOutline();
    plain.SetText("");
    PathObject empty;
    ConvertTextToPath(empty, plain);
    EXPECT_EQ(empty.HasStroke(), 0u);
    EXPECT_EQ(empty.CountNodes(), 0u);
}

} // namespace
} // namespace velmar
