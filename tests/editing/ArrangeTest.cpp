// Stacking order steps of the selection.
#include "EditingFixture.h"

#include "editing/Arrange.h"
#include "model/Selection.h"

#include <random>
#include <string>
#include <vector>

namespace velmar::testing {
namespace {

// Five rectangles a..e in one layer; a test selects some and reads the order back as letters.
struct Row {
    // Child 0 is the lowest in the stack, so a to e run from bottom to top.
    Row() {
        for (int i = 0; i < 5; ++i) {
            objects[i] = Put(document, *document.CurrentLayer(), MakeRect(i, 0, i + 1, 1));
            objects[i]->SetName(std::string(1, static_cast<char>('a' + i)).c_str());
        }
    }
    // The names must be letters from a to e, because each is used as an index into objects without
    // a check.
    void Select(const char* names) {
        for (const char* n = names; *n; ++n)
            AddToSelection(document, objects[*n - 'a'], false);
    }
    // Reads the children from the bottom up. An unnamed child adds nothing to the string.
    std::string Order() {
        std::string order;
        for (GraphicObject* child : document.CurrentLayer()->Children())
            order += child->GetName().CStr();
        return order;
    }
    Document document;
    GraphicObject* objects[5] = {};
};

TEST(Arrange, Steps) {
    // In "bc" up one, c passes d first and then b passes d, giving "adbce". In "ce" up one, e is
    // already on top and stays, while c still passes d. Step 2 must change nothing.
    struct Case {
        const char* selected;
        int step;
        const char* order;
    } cases[] = {
        {"bc", ArrangeUpOne, "adbce"},    {"bc", ArrangeDownOne, "bcade"}, {"a", ArrangeDownOne, "abcde"},
        {"e", ArrangeUpOne, "abcde"},     {"bd", ArrangeToTop, "acebd"},   {"bd", ArrangeToBottom, "bdace"},
        {"abcde", ArrangeToTop, "abcde"}, {"a", ArrangeToBottom, "abcde"}, {"bc", 2, "abcde"},
        {"ce", ArrangeUpOne, "abdce"},    {"", ArrangeToTop, "abcde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected) + " " + std::to_string(c.step));
        Row row;
        row.Select(c.selected);
        ArrangeSelection(row.document, c.step);
        EXPECT_EQ(row.Order(), c.order);
        // Arranging changes the stacking only; the same number of objects stays selected.
        EXPECT_EQ(row.document.Selection.Count(), std::string(c.selected).size());
    }
}

TEST(Arrange, RepeatedStepsMoveASelectedBlockAsAWhole) {
    Row row;
    row.Select("ab");
    ArrangeSelection(row.document, ArrangeUpOne);
    ArrangeSelection(row.document, ArrangeUpOne);
    EXPECT_EQ(row.Order(), "cdabe");
    const u32 id = row.objects[0]->GetId();
    // The third step gives "cdeab". The fourth finds b on top and a directly below a selected
    // object, so neither moves and the block does not turn over.
    ArrangeSelection(row.document, ArrangeUpOne);
    ArrangeSelection(row.document, ArrangeUpOne);
    EXPECT_EQ(row.Order(), "cdeab");
    // The object is moved within the list, not replaced by a copy, so its id and parent stay.
    EXPECT_EQ(row.objects[0]->GetId(), id);
    EXPECT_EQ(row.objects[0]->GetParent(), row.document.CurrentLayer());
}

TEST(Arrange, WorksWithinTheObjectsOwnGroup) {
    Row row;
    auto* group = Put(row.document, *row.document.CurrentLayer(), new Group);
    PathObject* x = Put(row.document, *group, MakeRect(0, 0, 1, 1));
    PathObject* y = Put(row.document, *group, MakeRect(0, 0, 1, 1));
    AddToSelection(row.document, x, false);
    ArrangeSelection(row.document, ArrangeToTop);
    EXPECT_EQ(group->ChildAt(0), y);
    EXPECT_EQ(group->ChildAt(1), x);
    // The group itself did not move. It has no name, so only the five letters show up here.
    EXPECT_EQ(row.Order(), "abcde");
}

// The rules taken literally: each selected object, in the visiting order of the step, is found in
// its parent's list and moved there.
std::string ReferenceArrange(const std::string& order, const std::string& selection, int step) {
    std::string list = order;
    auto selected = [&](char c) { return selection.find(c) != std::string::npos; };
    const int n = static_cast<int>(list.size());
    for (std::size_t k = 0; k < selection.size(); ++k) {
        // Upward steps visit the selection from its end, downward steps from its start. The listed
        // order therefore matters: with "cb" up one on "abcde", b comes first and is blocked by
        // the selected c, then c passes d, giving "abdce", where "bc" gives "adbce".
        const char o = selection[step > 0 ? selection.size() - 1 - k : k];
        const int i = static_cast<int>(list.find(o));
        // Stays -1 when every object is selected, and then nothing moves.
        int j = -1;
        switch (step) {
        case ArrangeUpOne:
            if (i + 1 < n && !selected(list[i + 1]))
                std::swap(list[i], list[i + 1]);
            break;
        case ArrangeDownOne:
            if (i > 0 && !selected(list[i - 1]))
                std::swap(list[i], list[i - 1]);
            break;
        case ArrangeToTop:
            // Looks for the highest unselected object. Erasing at i shifts everything above it
            // down by one, so inserting at j puts the object just above that one. For "bd", d
            // moves first, giving "abced", then b goes in above e and below d: "acebd".
            for (int m = n - 1; m >= 0 && j < 0; --m)
                if (!selected(list[m]))
                    j = m;
            if (j > i) {
                list.erase(i, 1);
                list.insert(list.begin() + j, o);
            }
            break;
        case ArrangeToBottom:
            // The mirror image: the object goes in just below the lowest unselected one. For "bd",
            // b gives "bacde", then d goes in below a: "bdace".
            for (int m = 0; m < n && j < 0; ++m)
                if (!selected(list[m]))
                    j = m;
            if (j >= 0 && j < i) {
                list.erase(i, 1);
                list.insert(list.begin() + j, o);
            }
            break;
        }
    }
    return list;
}

// Random selections of a row of twelve, listed in random order (as a rubber band may leave
// them), for every step: the same order as the rules taken literally.
TEST(Arrange, MatchesTheRulesOnRandomSelections) {
    // The fixed seed repeats the same selections on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        Document document;
        std::vector<GraphicObject*> objects;
        std::string order;
        for (int i = 0; i < 12; ++i) {
            objects.push_back(Put(document, *document.CurrentLayer(), MakeRect(i, 0, i + 1, 1)));
            order += static_cast<char>('a' + i);
            // The substring from i is just the letter added above, so each object is named by one
            // character.
            objects.back()->SetName(order.substr(i).c_str());
        }
        std::string selection;
        for (int i = 0; i < 12; ++i)
            if (random() % 3 == 0)
                selection += static_cast<char>('a' + i);
        std::shuffle(selection.begin(), selection.end(), random);
        // AppendToSelection keeps the shuffled order, which the reference depends on. The other
        // tests use AddToSelection, which lists objects in document order.
        for (char c : selection)
            AppendToSelection(document, objects[static_cast<std::size_t>(c - 'a')]);
        const int steps[] = {ArrangeUpOne, ArrangeDownOne, ArrangeToTop, ArrangeToBottom};
        // Each of the four steps gets 100 of the 400 rounds.
        const int step = steps[round % 4];
        SCOPED_TRACE(selection + " " + std::to_string(step));
        ArrangeSelection(document, step);
        std::string result;
        for (GraphicObject* child : document.CurrentLayer()->Children())
            result += child->GetName().CStr()[0];
        EXPECT_EQ(result, ReferenceArrange(order, selection, step));
    }
}

} // namespace
} // namespace velmar::testing
