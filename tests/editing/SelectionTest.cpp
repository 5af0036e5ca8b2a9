// The selection list: document order, the group rules, removal, restriction and the status text.
#include "EditingFixture.h"

#include "model/Selection.h"
#include "model/SelectionStatus.h"

namespace velmar::testing {
namespace {

using SelectionTest = EditingTest;

// Copies the pointers out of the selection, so that one comparison checks both which objects are
// listed and in what order.
std::vector<GraphicObject*> Listed(const Document& document) {
    return {document.Selection.begin(), document.Selection.end()};
}

TEST_F(SelectionTest, KeepsDocumentOrderWhateverTheOrderOfAdding) {
    PathObject* a = AddRect(0, 0, 1, 1);
    PathObject* b = AddRect(2, 0, 3, 1);
    Layer* second = document.NewLayer("B", "");
    PathObject* c = Put(document, *second, MakeRect(4, 0, 5, 1));
    // The objects arrive as c, a, b and then a again, yet the list reads a, b, c. With toggling
    // off, the second a neither doubles the entry nor takes it out.
    AddToSelection(document, c, false);
    AddToSelection(document, a, false);
    AddToSelection(document, b, false);
    AddToSelection(document, a, false);
    EXPECT_EQ(Listed(document), (std::vector<GraphicObject*>{a, b, c}));
    EXPECT_TRUE(a->IsSelected() && b->IsSelected() && c->IsSelected());
}

TEST_F(SelectionTest, ToggleRemovesASelectedObject) {
    PathObject* a = AddRect(0, 0, 1, 1);
    AddToSelection(document, a, true);
    EXPECT_EQ(document.Selection.Count(), 1u);
    AddToSelection(document, a, true);
    EXPECT_TRUE(document.Selection.IsEmpty());
    EXPECT_FALSE(a->IsSelected());
}

TEST_F(SelectionTest, SelectingAGroupRemovesItsSelectedDirectChildren) {
    PathObject* before = AddRect(-2, 0, -1, 1);
    PathObject* x = MakeRect(0, 0, 1, 1);
    PathObject* y = MakeRect(2, 0, 3, 1);
    Group* group = AddGroup({x, y});
    PathObject* after = AddRect(5, 0, 6, 1);
    for (GraphicObject* o : {static_cast<GraphicObject*>(before), static_cast<GraphicObject*>(x),
                             static_cast<GraphicObject*>(y), static_cast<GraphicObject*>(after)})
        AddToSelection(document, o, false);
    // The list holds before, x, y, after at this point. The group has to take the place of x and y
    // between the other two; appending it at the end would break document order.
    AddToSelection(document, group, false);
    EXPECT_EQ(Listed(document), (std::vector<GraphicObject*>{before, group, after}));
}

TEST_F(SelectionTest, AChildIsNotAddedBehindItsSelectedGroup) {
    PathObject* x = MakeRect(0, 0, 1, 1);
    Group* group = AddGroup({x, MakeRect(2, 0, 3, 1)});
    PathObject* after = AddRect(5, 0, 6, 1);
    AddToSelection(document, group, false);
    AddToSelection(document, after, false);
    // The group in the list already covers x, so this call must leave the list as it was.
    AddToSelection(document, x, false);
    EXPECT_EQ(Listed(document), (std::vector<GraphicObject*>{group, after}));
}

TEST_F(SelectionTest, DeselectOneOrAllAndIgnoreUnlisted) {
    PathObject* a = AddRect(0, 0, 1, 1);
    PathObject* b = AddRect(2, 0, 3, 1);
    PathObject* c = AddRect(4, 0, 5, 1);
    AddToSelection(document, a, false);
    AddToSelection(document, b, false);
    Deselect(document, c);
    EXPECT_EQ(document.Selection.Count(), 2u);
    Deselect(document, a);
    EXPECT_EQ(Listed(document), (std::vector<GraphicObject*>{b}));
    EXPECT_FALSE(a->IsSelected());
    // A null object stands for the whole selection, unlike the unlisted c above, which left the
    // count at 2.
    Deselect(document, nullptr);
    EXPECT_TRUE(document.Selection.IsEmpty());
    // Clearing also gives back the storage of the list; a count of zero alone would not show that.
    EXPECT_EQ(document.Selection.Capacity(), 0u);
    EXPECT_FALSE(b->IsSelected());
}

TEST_F(SelectionTest, StatusTextAndPanelFollowEveryChange) {
    PathObject* a = AddRect(0, 0, 1, 1);
    PathObject* b = AddRect(2, 0, 3, 1);
    AddToSelection(document, a, false);
    EXPECT_EQ(hooks.status, "Pfad mit 5 Knoten");
    AddToSelection(document, b, false);
    EXPECT_EQ(hooks.status, "Auswahl mit 2 Objekten");
    // The two additions may have called the panel already, so the count is taken here. One more
    // call afterwards means that deselecting two objects refreshes the panel once, not once per
    // object.
    const int panels = hooks.panelCalls;
    Deselect(document, nullptr);
    EXPECT_EQ(hooks.status, "");
    EXPECT_EQ(hooks.panelCalls, panels + 1);
}

TEST_F(SelectionTest, RestrictKeepsTheFirstPathOnly) {
    Group* group = AddGroup({MakeRect(0, 0, 1, 1)});
    PathObject* a = AddRect(2, 0, 3, 1);
    PathObject* b = AddRect(4, 0, 5, 1);
    // Group and PathObject pointers have no common element type that a braced list could deduce,
    // hence the casts.
    for (GraphicObject* o :
         {static_cast<GraphicObject*>(group), static_cast<GraphicObject*>(a), static_cast<GraphicObject*>(b)})
        AddToSelection(document, o, false);
    // The group comes first in the document but is no path, so a is kept. The result is true here
    // and false below, where one path is already the whole selection.
    EXPECT_TRUE(RestrictSelectionToOnePath(document));
    EXPECT_EQ(Listed(document), (std::vector<GraphicObject*>{a}));
    EXPECT_FALSE(group->IsSelected() || b->IsSelected());
    EXPECT_FALSE(RestrictSelectionToOnePath(document));
    EXPECT_EQ(hooks.status, "Pfad mit 5 Knoten");
}

} // namespace
} // namespace velmar::testing
