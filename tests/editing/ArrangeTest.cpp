// Stacking order steps of the selection.
#include "EditingFixture.h"

#include "editing/Arrange.h"
#include "model/Selection.h"

#include <string>

namespace velmar::testing {
namespace {

// Five rectangles a..e in one layer; a test selects some and reads the order back as letters.
struct Row {
    Row() {
        for (int i = 0; i < 5; ++i) {
            objects[i] = Put(document, *document.CurrentLayer(), MakeRect(i, 0, i + 1, 1));
            objects[i]->SetName(std::string(1, static_cast<char>('a' + i)).c_str());
        }
    }
    void Select(const char* names) {
        for (const char* n = names; *n; ++n)
            AddToSelection(document, objects[*n - 'a'], false);
    }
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
    ArrangeSelection(row.document, ArrangeUpOne);
    ArrangeSelection(row.document, ArrangeUpOne);
    EXPECT_EQ(row.Order(), "cdeab");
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
    EXPECT_EQ(row.Order(), "abcde");
}

} // namespace
} // namespace velmar::testing
