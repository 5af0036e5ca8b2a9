// Selection list: document order by order key, duplicates, groups and their children, clearing.
#include "model/Document.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Selection.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace velmar {
namespace {

// Builds one small tree that the tests select from: three paths, a group with two children, and a
// last path, in this document order. The tests add these objects in various orders and check that
// the list follows the tree, holds no duplicates and never holds a group together with its child.
// The pointers are only for access; the fixture deletes nothing itself.
struct SelectionFixture : ::testing::Test {
    void SetUp() override {
        layer = doc.CurrentLayer();
        // The loop variable is a reference to the pointer, so assigning it fills the array itself.
        for (PathObject*& path : paths) {
            path = new PathObject;
            path->MoveTo(0, 0);
            layer->Insert(path, &doc, false, 0, -1, 0);
        }
        group = new Group;
        layer->Insert(group, &doc, false, 0, -1, 0);
        for (PathObject*& child : children) {
            child = new PathObject;
            group->Insert(child, &doc, false, 0, -1, 0);
        }
        last = new PathObject;
        layer->Insert(last, &doc, false, 0, -1, 0);
    }
    Document doc;
    Layer* layer = nullptr;
    PathObject* paths[3] = {};
    Group* group = nullptr;
    PathObject* children[2] = {};
    PathObject* last = nullptr;
};

TEST(SelectionOrder, KeysCompareEntryByEntryWithPrefixesFirst) {
    U32Array a;
    U32Array b;
    for (u32 v : {0u, 0u})
        a.Append(v);
    for (u32 v : {0u, 0u, 0u})
        b.Append(v);
    // The key 0,0 is a prefix of 0,0,0 and comes first, as a group comes before its children.
    EXPECT_EQ(CompareOrderKeys(a, b), -1);
    EXPECT_EQ(CompareOrderKeys(b, a), 1);
    a.Append(1);
    // Now 0,0,1 is compared with 0,0,0, and the third entry decides.
    EXPECT_EQ(CompareOrderKeys(a, b), 1);
    b.Set(2, 1);
    EXPECT_EQ(CompareOrderKeys(a, b), 0);
    U32Array big;
    // Read as a signed number this entry would be negative and would come before 1.
    big.Append(0x80000000u);
    U32Array small;
    small.Append(1);
    EXPECT_EQ(CompareOrderKeys(small, big), -1); // unsigned entries
}

// Objects selected one by one in any order, among groups, their children and toggles, end up in
// the list exactly as inserting each at its place at once puts them.
TEST_F(SelectionFixture, OneByOneInAnyOrderGivesTheOrderOfInsertingEachAtItsPlace) {
    std::vector<GraphicObject*> objects = {paths[0],    paths[1],    paths[2], group,
                                           children[0], children[1], last};
    // With the seven objects of the fixture this makes 47, enough to shuffle and to have many adds
    // waiting at once.
    for (int i = 0; i < 40; ++i) {
        auto* extra = new PathObject;
        extra->MoveTo(i, 0);
        layer->Insert(extra, &doc, false, 0, -1, 0);
        objects.push_back(extra);
    }
    // The fixed seed repeats the same orders on every run, so a failing round can be run again.
    std::minstd_rand random(3);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        std::vector<GraphicObject*> order = objects;
        std::shuffle(order.begin(), order.end(), random);
        // Leaves out 0 to 6 objects depending on the round, so the group, a child or the last path
        // is sometimes missing.
        order.resize(order.size() - round % 7);
        const bool toggles = round % 3 == 0;
        Deselect(doc, nullptr);
        // Reading the list between some of the adds merges what waits.
        for (std::size_t i = 0; i < order.size(); ++i) {
            AddToSelection(doc, order[i], toggles && i % 5 == 0);
            // Reads after adds 0, 11, 22 and so on. Between these reads up to eleven adds wait and
            // are merged together.
            if (i % 11 == 0)
                (void)doc.Selection.At(0);
        }
        // A copy is needed, because the selection is emptied and filled again for the comparison.
        const PointerArray merged = doc.Selection;
        // The same adds, each inserted at once: the list read after every one.
        Deselect(doc, nullptr);
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Reading after each add leaves nothing waiting, so every object is put in its place
            // alone. This run is the reference for the merged list.
            AddToSelection(doc, order[i], toggles && i % 5 == 0);
            (void)doc.Selection.At(0);
        }
        ASSERT_EQ(merged.Count(), doc.Selection.Count());
        for (u32 i = 0; i < merged.Count(); ++i)
            EXPECT_EQ(merged[i], doc.Selection[i]) << i;
        // The comparison above would miss a mistake shared by both runs. Keys that rise strictly
        // from entry to entry prove document order, and also that no object is listed twice.
        U32Array previous, key;
        for (u32 i = 0; i < merged.Count(); ++i) {
            merged[i]->DocumentOrderKey(key);
            if (i > 0) {
                EXPECT_LT(CompareOrderKeys(previous, key), 0) << i;
            }
            previous = key;
        }
    }
}

TEST_F(SelectionFixture, AddingKeepsDocumentOrderAndNoDuplicates) {
    AddToSelection(doc, paths[2], false);
    AddToSelection(doc, paths[0], false);
    AddToSelection(doc, last, false);
    AddToSelection(doc, paths[1], false);
    // Without toggling, adding a listed object again changes nothing, so four objects remain from
    // five adds.
    AddToSelection(doc, paths[0], false);
    ASSERT_EQ(doc.Selection.Count(), 4u);
    EXPECT_EQ(doc.Selection[0], paths[0]);
    EXPECT_EQ(doc.Selection[1], paths[1]);
    EXPECT_EQ(doc.Selection[2], paths[2]);
    EXPECT_EQ(doc.Selection[3], last);
    for (GraphicObject* object : doc.Selection)
        EXPECT_TRUE(object->IsSelected());
}

TEST_F(SelectionFixture, ToggleRemovesASelectedObject) {
    AddToSelection(doc, paths[1], true);
    EXPECT_TRUE(paths[1]->IsSelected());
    AddToSelection(doc, paths[1], true);
    EXPECT_FALSE(paths[1]->IsSelected());
    EXPECT_EQ(doc.Selection.Count(), 0u);
    // Null is ignored here, whereas Deselect takes null to mean the whole selection.
    AddToSelection(doc, nullptr, false);
    EXPECT_EQ(doc.Selection.Count(), 0u);
}

// The group stands for its children, so keeping them listed would make a command reach them twice.
TEST_F(SelectionFixture, SelectingAGroupDropsItsListedChildren) {
    AddToSelection(doc, children[0], false);
    AddToSelection(doc, children[1], false);
    AddToSelection(doc, group, false);
    ASSERT_EQ(doc.Selection.Count(), 1u);
    EXPECT_EQ(doc.Selection[0], group);
    EXPECT_TRUE(group->IsSelected());
}

TEST_F(SelectionFixture, AChildBehindItsSelectedGroupIsNotAdded) {
    AddToSelection(doc, group, false);
    AddToSelection(doc, last, false);
    // By its key the child belongs between the group and the last path. Its group is already
    // listed, so it is left out, even though the group is not the last entry.
    AddToSelection(doc, children[1], false);
    ASSERT_EQ(doc.Selection.Count(), 2u);
    EXPECT_EQ(doc.Selection[0], group);
    EXPECT_EQ(doc.Selection[1], last);
}

TEST_F(SelectionFixture, DeselectRemovesOneOrEverything) {
    for (PathObject* path : paths)
        AddToSelection(doc, path, false);
    Deselect(doc, paths[1]);
    EXPECT_FALSE(paths[1]->IsSelected());
    ASSERT_EQ(doc.Selection.Count(), 2u);
    EXPECT_EQ(doc.Selection[1], paths[2]);
    Deselect(doc, last); // not listed: nothing changes
    EXPECT_EQ(doc.Selection.Count(), 2u);
    Deselect(doc, nullptr);
    EXPECT_EQ(doc.Selection.Count(), 0u);
    // Clearing everything also gives up the storage of the list, not only its entries.
    EXPECT_EQ(doc.Selection.Capacity(), 0u);
    EXPECT_FALSE(paths[0]->IsSelected());
    EXPECT_FALSE(paths[2]->IsSelected());
}

} // namespace
} // namespace velmar
