// Object commands of the context menu: combine, uncombine, text to path, hotspot, delete, and
// when their entries are enabled.
#include "EditingFixture.h"

#include "editing/Combine.h"
#include "editing/DeleteFromDocument.h"
#include "editing/HotspotForSelection.h"
#include "editing/ObjectMenu.h"
#include "editing/TextToPath.h"
#include "model/Hotspot.h"
#include "model/Selection.h"
#include "tests/text/FakeFontEngine.h"
#include "text/ConvertTextToPath.h"
#include "text/TextObject.h"

#include <memory>
#include <string>
#include <vector>

namespace velmar::testing {
namespace {

using ObjectCommandsTest = EditingTest;

// The first listed path receives the nodes of the others: three rectangles of 5 nodes give 15
// nodes in 3 subpaths. The other two leave both the layer and the selection.
TEST_F(ObjectCommandsTest, CombineGivesTheFirstPathEveryNodeAndDeletesTheOthers) {
    PathObject* a = AddRect(0, 0, 1, 1);
    PathObject* b = AddRect(2, 0, 3, 1);
    PathObject* c = AddRect(4, 0, 5, 1);
    for (GraphicObject* o : {a, b, c})
        AddToSelection(document, o, false);
    CombineSelection(document);
    EXPECT_EQ(a->CountNodes(), 15u);
    EXPECT_EQ(a->CountSubpaths(), 3u);
    EXPECT_EQ(FirstLayer().ChildCount(), 1u);
    ASSERT_EQ(document.Selection.Count(), 1u);
    EXPECT_EQ(document.Selection[0], a);
}

// The hotspot is listed between the two paths, so the test also shows that combining goes on after
// a refused object. Path b is merged into a, while the hotspot stays in the layer and stays
// selected.
TEST_F(ObjectCommandsTest, CombineLeavesWhatTheFirstObjectRefuses) {
    PathObject* a = AddRect(0, 0, 1, 1);
    auto* hotspot = Put(document, FirstLayer(), new Hotspot);
    PathObject* b = AddRect(2, 0, 3, 1);
    // The casts give the elements of the braced list one common type, without which the loop would
    // not compile.
    for (GraphicObject* o : {static_cast<GraphicObject*>(a), static_cast<GraphicObject*>(hotspot),
                             static_cast<GraphicObject*>(b)})
        AddToSelection(document, o, false);
    CombineSelection(document);
    EXPECT_EQ(FirstLayer().ChildCount(), 2u);
    EXPECT_EQ(document.Selection.Count(), 2u);
    EXPECT_EQ(document.Selection[1], hotspot);
}

TEST_F(ObjectCommandsTest, UncombineSplitsEverySubpathIntoASelectedPath) {
    PathObject* a = AddRect(0, 0, 1, 1);
    // Serves only as a source of nodes and never enters the document, so the test has to free it
    // itself.
    const std::unique_ptr<PathObject> third(MakeRect(0, 0, 1, 1));
    // Appending the path to itself copies the 5 nodes it has at that moment. Doing so again would
    // copy both subpaths and give four, which is why the third comes from a separate rectangle.
    a->AppendNodesOffset(*a, 5, 0);
    a->AppendNodesOffset(*third, 10, 0);
    a->SetFillColor(0x123456);
    AddToSelection(document, a, false);
    UncombineSelection(document);
    ASSERT_EQ(FirstLayer().ChildCount(), 3u);
    EXPECT_EQ(a->CountSubpaths(), 1u);
    EXPECT_EQ(document.Selection.Count(), 3u);
    for (u32 i = 0; i < 3; ++i) {
        auto* piece = static_cast<PathObject*>(FirstLayer().ChildAt(i));
        EXPECT_EQ(piece->GetFillColor(), 0x123456u);
        EXPECT_EQ(piece->CountNodes(), 5u);
        EXPECT_TRUE(piece->IsSelected());
    }
    // The pieces follow each other in the layer in the order of their subpaths, so the one shifted
    // by 10 is the last child.
    EXPECT_EQ(static_cast<PathObject*>(FirstLayer().ChildAt(2))->GetNode(0), (Point{10, 0}));
}

// The text is the middle one of three children, so a path put at the end or the beginning of the
// group would be noticed.
TEST_F(ObjectCommandsTest, TextBecomesAPathInTheTextsPlace) {
    FakeFontEngine fonts;
    // The outline has to be defined before the conversion, because the nodes of the path come from
    // it.
    fonts.Define(u'I', FakeFontEngine::Square(500, 600));
    PathObject* below = MakeRect(0, 0, 1, 1);
    auto* text = new TextObject;
    text->SetText("I");
    text->SetFillColor(0x00FF00);
    Group* group = AddGroup({below, text, MakeRect(2, 2, 3, 3)});
    AddToSelection(document, text, false);
    ConvertSelectedTextToPaths(document);
    ASSERT_EQ(group->ChildCount(), 3u);
    GraphicObject* converted = group->ChildAt(1);
    EXPECT_EQ(converted->Kind(), ObjectKind::Path);
    EXPECT_GT(static_cast<PathObject*>(converted)->CountNodes(), 0u);
    EXPECT_EQ(converted->GetFillColor(), 0x00FF00u);
    ASSERT_EQ(document.Selection.Count(), 1u);
    EXPECT_EQ(document.Selection[0], converted);
    // The path takes over the index of the text but not its id. It gets a new one, higher than
    // that of the sibling behind it, which was created earlier.
    EXPECT_GT(converted->GetId(), group->ChildAt(2)->GetId());
    EXPECT_EQ(hooks.status, "Pfad mit 5 Knoten");
}

// The tree (kinds and ids, depth first) and the selection (ids) as one line.
std::string Describe(Document& document) {
    std::string out;
    // A lambda cannot name itself, so it receives itself as the first parameter and hands that on
    // when it descends into a container. The brackets keep a child of a group apart from a sibling
    // that follows the group.
    auto walk = [&](auto& self, const Group& group) -> void {
        for (GraphicObject* child : group.Children()) {
            out += std::to_string(child->GetKind()) + ":" + std::to_string(child->GetId()) + " ";
            if (IsContainerKind(child->Kind())) {
                out += "( ";
                self(self, static_cast<const Group&>(*child));
                out += ") ";
            }
        }
    };
    walk(walk, document);
    out += "| ";
    // The "!" marks an object that is listed without its selected flag being set, so a mismatch
    // between list and flag also shows up when two strings are compared.
    for (GraphicObject* listed : document.Selection)
        out += std::to_string(listed->GetId()) + (listed->IsSelected() ? " " : "! ");
    return out;
}

// The conversion taken literally: each text deleted, its path inserted in its place and added to
// the selection.
void ReferenceTextToPaths(Document& document) {
    // The texts are gathered first because deleting them changes the selection that is being
    // walked. Only listed texts count: a text inside a selected group is not converted.
    std::vector<TextObject*> texts;
    for (GraphicObject* object : document.Selection)
        if (object->Kind() == ObjectKind::Text)
            texts.push_back(static_cast<TextObject*>(object));
    for (TextObject* text : texts) {
        // Parent and index must be read while the text is still in the tree.
        auto* container = static_cast<Group*>(text->GetParent());
        const int index = container->IndexOf(text);
        auto* path = new PathObject;
        // The path has to be filled before the text it is made from is deleted.
        ConvertTextToPath(*path, *text);
        DeleteFromDocument(document, *text);
        // The index is still right after the deletion: with the text at 1 of three children, two
        // remain, and inserting at 1 puts the path between them. One new id is drawn for each
        // text, in selection order.
        container->Insert(path, &document, true, container->GetId(), index, document.NewId());
    }
}

// Texts in a layer and in a group, selected in document order or in another order: the same
// drawing and the same selection as the literal conversion.
TEST(TextToPath, SameTreeAndSelectionAsOneTextAtATime) {
    FakeFontEngine fonts;
    fonts.Define(u'I', FakeFontEngine::Square(500, 600));
    // Objects 0..6: text, rect, group of (text, rect, text), text.
    auto build = [](Document& document, std::vector<GraphicObject*>& objects) {
        Layer& layer = *document.CurrentLayer();
        auto text = [] {
            auto* t = new TextObject;
            t->SetText("II");
            return t;
        };
        // The calls run in the same order for both documents, so objects at the same position get
        // the same ids. That is what lets Describe compare two separate trees.
        objects.push_back(Put(document, layer, text()));
        objects.push_back(Put(document, layer, MakeRect(0, 0, 1, 1)));
        Group* group = Put(document, layer, new Group);
        objects.push_back(group);
        objects.push_back(Put(document, *group, text()));
        objects.push_back(Put(document, *group, MakeRect(0, 0, 1, 1)));
        objects.push_back(Put(document, *group, text()));
        objects.push_back(Put(document, layer, text()));
    };
    // The rows cover a selected rectangle that must stay listed, texts listed against document
    // order, two texts of one group in reverse, a selected group whose own texts stay as they are,
    // and a single text.
    struct Case {
        std::vector<int> picked;
        bool inOrder; // added in document order, else appended as picked
    } cases[] = {
        {{0, 1, 3, 5, 6}, true}, {{6, 0, 3}, false}, {{5, 3}, false}, {{2, 6}, true}, {{0}, true},
    };
    for (const Case& c : cases) {
        Document fast;
        Document literal;
        std::vector<GraphicObject*> fastObjects;
        std::vector<GraphicObject*> literalObjects;
        build(fast, fastObjects);
        build(literal, literalObjects);
        for (int i : c.picked) {
            if (c.inOrder) {
                AddToSelection(fast, fastObjects[static_cast<std::size_t>(i)], false);
                AddToSelection(literal, literalObjects[static_cast<std::size_t>(i)], false);
            } else {
                // Appending keeps the order in which the objects were picked, while AddToSelection
                // would sort them. The order decides which text gets which new id.
                AppendToSelection(fast, fastObjects[static_cast<std::size_t>(i)]);
                AppendToSelection(literal, literalObjects[static_cast<std::size_t>(i)]);
            }
        }
        // The text is made before the conversion, so a failure is reported with the starting tree,
        // which is the same for both documents.
        SCOPED_TRACE(Describe(literal));
        ConvertSelectedTextToPaths(fast);
        ReferenceTextToPaths(literal);
        EXPECT_EQ(Describe(fast), Describe(literal));
        // The fast conversion must draw exactly as many ids as the literal one, or objects created
        // later would be numbered differently.
        EXPECT_EQ(fast.GetIdCounter(), literal.GetIdCounter());
    }
}

TEST_F(ObjectCommandsTest, HotspotAroundTheSelectionWithPenWidths) {
    PathObject* a = AddRect(0, 0, 10, 10);
    a->SetPenWidth(2);
    AddToSelection(document, a, false);
    AddToSelection(document, AddRect(20, 20, 30, 30), false);
    AddHotspotForSelection(document);
    ASSERT_EQ(document.Selection.Count(), 1u);
    ASSERT_EQ(document.Selection[0]->Kind(), ObjectKind::Hotspot);
    auto* hotspot = static_cast<Hotspot*>(document.Selection[0]);
    // The pen of width 2 widens the first rectangle by 1, giving -1 at the left and bottom. The
    // second has the default pen, which adds 0.125 to 30 at the right and top.
    EXPECT_EQ(hotspot->GetArea(), (Rect{-1, 30.125, 30.125, -1}));
    EXPECT_EQ(hotspot->GetParent(), &FirstLayer());
    EXPECT_EQ(std::string(hotspot->GetName().CStr()).substr(0, 1), "n");
}

// Covers both cases without bounds: nothing selected, and only a group without children. The one
// child left in the layer is that group, so no hotspot was added by either call.
TEST_F(ObjectCommandsTest, NoHotspotForASelectionWithoutExtent) {
    AddHotspotForSelection(document);
    auto* empty = new Group;
    Put(document, FirstLayer(), empty);
    AddToSelection(document, empty, false);
    AddHotspotForSelection(document);
    EXPECT_EQ(FirstLayer().ChildCount(), 1u);
}

TEST_F(ObjectCommandsTest, DeleteWithTheSelectToolRemovesTheSelectionAlsoInHiddenLayers) {
    PathObject* a = AddRect(0, 0, 1, 1);
    PathObject* kept = AddRect(2, 0, 3, 1);
    Layer* hidden = document.NewLayer("H", "v");
    PathObject* b = Put(document, *hidden, MakeRect(4, 0, 5, 1));
    AddToSelection(document, a, false);
    // Adding directly does not look at the layer's visibility, unlike the rubber band. This is how
    // an object in a hidden layer comes to be listed.
    AddToSelection(document, b, false);
    DeleteSelection(document, DeleteTarget::Objects);
    EXPECT_TRUE(document.Selection.IsEmpty());
    EXPECT_EQ(document.LayerAt(0)->ChildCount(), 1u);
    EXPECT_EQ(document.LayerAt(0)->ChildAt(0), kept);
    EXPECT_EQ(hidden->ChildCount(), 0u);
    EXPECT_EQ(hooks.status, "");
}

TEST_F(ObjectCommandsTest, DeletingAnUnselectedObjectKeepsTheSelection) {
    PathObject* a = AddRect(0, 0, 1, 1);
    PathObject* b = AddRect(2, 0, 3, 1);
    AddToSelection(document, a, false);
    // Deleting one object must not disturb the list when the object is not in it. The second
    // deletion below shows the other case, where a listed object also has to leave the list.
    DeleteFromDocument(document, *b);
    EXPECT_EQ(FirstLayer().ChildCount(), 1u);
    ASSERT_EQ(document.Selection.Count(), 1u);
    EXPECT_EQ(document.Selection[0], a);
    DeleteFromDocument(document, *a);
    EXPECT_TRUE(document.Selection.IsEmpty());
    EXPECT_EQ(FirstLayer().ChildCount(), 0u);
}

TEST_F(ObjectCommandsTest, DeletingAGroupListedAfterItsOwnMemberDestroysEachOnce) {
    PathObject* member = MakeRect(0, 0, 1, 1);
    Group* group = AddGroup({member, MakeRect(2, 2, 3, 3)});
    PathObject* other = AddRect(10, 10, 11, 11);
    // AddToSelection would drop the member again once its group is added. Adding the member first
    // and the group through SelectInRect gives a list that holds both.
    AddToSelection(document, member, false);
    document.SelectInRect(document.Selection, Rect{-1, 20, 20, -1}, 0); // appends group, other
    ASSERT_EQ(document.Selection.Count(), 3u);
    ASSERT_EQ(document.Selection[1], group);
    (void)other;
    // Deleting the group takes its children with it, so a member that is also listed must not be
    // destroyed a second time.
    DeleteSelection(document, DeleteTarget::Objects);
    EXPECT_TRUE(document.Selection.IsEmpty());
    EXPECT_EQ(FirstLayer().ChildCount(), 0u);
}

TEST_F(ObjectCommandsTest, CountKindRuns) {
    EXPECT_EQ(CountKindRuns(document), 0u);
    PathObject* a = AddRect(0, 0, 1, 1);
    PathObject* b = AddRect(2, 0, 3, 1);
    auto* text = Put(document, FirstLayer(), new TextObject);
    PathObject* c = AddRect(4, 0, 5, 1);
    AddToSelection(document, a, false);
    AddToSelection(document, b, false);
    EXPECT_EQ(CountKindRuns(document), 1u);
    AddToSelection(document, text, false);
    EXPECT_EQ(CountKindRuns(document), 2u);
    AddToSelection(document, c, false);
    // The list is now path, path, text, path, which makes three runs, but the result is still 2.
    // Callers can tell one kind from mixed kinds by it, not read an exact count.
    EXPECT_EQ(CountKindRuns(document), 2u); // stops as soon as it passes 1
}

TEST_F(ObjectCommandsTest, ObjectMenuEntries) {
    auto enabled = [&] {
        std::string flags;
        // As with the node menu, character k counted from 0 belongs to entry ObjectMenuGroup + k.
        for (int entry = ObjectMenuGroup; entry <= ObjectMenuProperties; ++entry)
            flags += ObjectMenuEntryEnabled(document, entry) ? '1' : '0';
        return flags;
    };
    EXPECT_EQ(enabled(), "000000000");
    PathObject* a = AddRect(0, 0, 1, 1);
    AddToSelection(document, a, false);
    EXPECT_EQ(enabled(), "000001011"); // one subpath: nothing to uncombine
    // The path appended to itself has two subpaths, and the fourth flag, uncombine, turns on.
    a->AppendNodesOffset(*a, 5, 0);
    EXPECT_EQ(enabled(), "000101011");
    AddToSelection(document, AddRect(2, 0, 3, 1), false);
    // With two objects, group and combine turn on, while uncombine turns off although the first
    // path still has two subpaths. The last entry, properties, wants a single object.
    EXPECT_EQ(enabled(), "101001010");
    auto* text = Put(document, FirstLayer(), new TextObject);
    AddToSelection(document, text, false);
    EXPECT_EQ(enabled(), "100001010"); // two kinds
    Deselect(document, nullptr);
    AddToSelection(document, text, false);
    // The seventh flag is on only here, where a text is the whole selection.
    EXPECT_EQ(enabled(), "000001111");
    Deselect(document, nullptr);
    AddToSelection(document, AddGroup({MakeRect(0, 0, 1, 1)}), false);
    EXPECT_EQ(enabled(), "010001011");
}

} // namespace
} // namespace velmar::testing
