// The layer operations: where new layers go and what they are called, which layer is current
// after a delete or a move, what leaves the selection, and moving the selection to a layer. Undo
// and redo of each are in UndoStepsTest.
#include "EditingFixture.h"

#include "editing/LayerCommands.h"
#include "editing/MoveToLayer.h"
#include "editing/SelectLayerObjects.h"
#include "model/History.h"
#include "model/Selection.h"

#include <string>
#include <vector>

namespace velmar::testing {
namespace {

// Gives each test three layers at indexes 0 to 2 with one rectangle each, and an empty history.
// The helpers read layers and objects by their present index, so after a move or a delete the same
// index can mean another layer.
class LayerCommandsTest : public EditingTest {
protected:
    // Layers A, B, C from the lowest up, each holding one rectangle named after it in lower case.
    void SetUp() override {
        // The base class installs the status hooks, which the tests read through hooks.status.
        EditingTest::SetUp();
        for (const char* name : {"A", "B", "C"}) {
            Layer* layer = document.NewLayer(name, "EVP");
            const std::string object(1, static_cast<char>(name[0] - 'A' + 'a'));
            Put(document, *layer, MakeRect(0, 0, 10, 10))->SetName(object.c_str());
        }
        // Building the layers must not count as undo steps, since some tests compare the step
        // count with a fixed number.
        document.GetHistory().Clear();
    }

    // Names from the lowest layer up, each followed by a blank, which is why the expected strings
    // end in one.
    std::string Names() const {
        std::string names;
        for (u32 i = 0; i < document.LayerCount(); ++i)
            names += std::string(document.LayerAt(i)->GetName().View()) + " ";
        return names;
    }
    GraphicObject* Object(u32 layer, u32 i) { return document.LayerAt(layer)->ChildAt(i); }
    // Copies the pointers in selection order, so a comparison checks the order as well as the
    // members.
    std::vector<GraphicObject*> Listed() const {
        return {document.Selection.begin(), document.Selection.end()};
    }
};

TEST_F(LayerCommandsTest, NewLayerGoesAboveTheCurrentOneWithTheNextFreeName) {
    SetCurrentLayer(document, 0);
    Layer* added = AddLayerAbove(document, "");
    // The number starts at the layer count including the new one: three layers are there, so the
    // fourth is "Ebene 4".
    EXPECT_EQ(Names(), "A Ebene 4 B C ");
    EXPECT_EQ(document.CurrentLayer(), added);
    EXPECT_EQ(document.GetCurrentLayerIndex(), 1u);
    // Four layers: "Ebene 5" would be next, but it is taken.
    RenameLayer(document, 3, "Ebene 5");
    AddLayerAbove(document, "");
    // "Ebene 5" is skipped and 6 is used. The new layer goes above the current one at index 1, not
    // to the top.
    EXPECT_EQ(Names(), "A Ebene 4 Ebene 6 B Ebene 5 ");
    AddLayerAbove(document, "");
    // Five layers would suggest "Ebene 6", which now exists, so the number moves on to 7.
    EXPECT_EQ(document.LayerAt(3)->GetName(), "Ebene 7");

    AddLayerAbove(document, "Beschriftung");
    EXPECT_EQ(document.LayerAt(4)->GetName(), "Beschriftung");
    document.GetHistory().Undo();
    EXPECT_EQ(document.LayerCount(), 6u);
    // Undo also makes the layer current again that was current before the new one was added.
    EXPECT_EQ(document.GetCurrentLayerIndex(), 3u);
}

TEST_F(LayerCommandsTest, DeleteTakesTheLayerWithItsObjectsButNeverTheLastOne) {
    GraphicObject* b = Object(1, 0);
    AddToSelection(document, b, false);
    AddToSelection(document, Object(2, 0), false);
    SetCurrentLayer(document, 1);
    Layer* layerB = document.LayerAt(1);
    ASSERT_TRUE(DeleteLayer(document, 1));
    EXPECT_EQ(Names(), "A C ");
    EXPECT_EQ(document.GetCurrentLayerIndex(), 0u) << "the layer below becomes current";
    // b has left the selection with its layer. The remaining object is c, found at index 1 because
    // its layer moved down.
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{Object(1, 0)}));

    // The same layer and object come back.
    document.GetHistory().Undo();
    // Undo must bring back the same addresses, because other code may still hold pointers to the
    // layer and its objects.
    EXPECT_EQ(document.LayerAt(1), layerB);
    EXPECT_EQ(Object(1, 0), b);
    EXPECT_EQ(document.GetCurrentLayerIndex(), 1u);

    SetCurrentLayer(document, 0);
    // A was current and the lowest, so B takes over at index 0.
    ASSERT_TRUE(DeleteLayer(document, 0));
    EXPECT_EQ(document.GetCurrentLayerIndex(), 0u) << "without one below, the one above";
    EXPECT_TRUE(DeleteLayer(document, 1));
    // B is the last layer left and is refused; index 5 does not exist.
    EXPECT_FALSE(DeleteLayer(document, 0));
    EXPECT_FALSE(DeleteLayer(document, 5));
    EXPECT_EQ(Names(), "B ");
}

TEST_F(LayerCommandsTest, TheCurrentLayerFollowsItsLayerThroughMovesAndDeletesBelow) {
    SetCurrentLayer(document, 1);
    ASSERT_TRUE(MoveLayer(document, 1, 2));
    EXPECT_EQ(Names(), "A C B ");
    // B was current at index 1 and has moved to 2, and the current index goes with it.
    EXPECT_EQ(document.GetCurrentLayerIndex(), 2u);
    // The target index counts after the layer has been taken out: A leaves index 0, C and B move
    // down, and A ends at 2.
    ASSERT_TRUE(MoveLayer(document, 0, 2));
    EXPECT_EQ(Names(), "C B A ");
    EXPECT_EQ(document.GetCurrentLayerIndex(), 1u);
    ASSERT_TRUE(MoveLayer(document, 2, 0));
    EXPECT_EQ(Names(), "A C B ");
    // Moving a layer to its own place or past the end is refused.
    EXPECT_FALSE(MoveLayer(document, 1, 1));
    EXPECT_FALSE(MoveLayer(document, 1, 3));
    ASSERT_TRUE(DeleteLayer(document, 0));
    // Deleting A lowers B from index 2 to 1, and the current index must drop with it.
    EXPECT_EQ(document.CurrentLayer()->GetName(), "B");
}

TEST_F(LayerCommandsTest, HidingOrLockingTakesTheLayersObjectsOutOfTheSelection) {
    SelectLayerObjects(document);
    ASSERT_TRUE(SetLayerHidden(document, 0, true));
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{Object(1, 0), Object(2, 0)}));
    EXPECT_FALSE(Object(0, 0)->IsSelected());
    ASSERT_TRUE(SetLayerLocked(document, 2, true));
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{Object(1, 0)}));
    // Only b is left selected, and the status line already describes it. The closed rectangle
    // counts as five nodes, its closing one included.
    EXPECT_EQ(hooks.status, "Pfad mit 5 Knoten");
    // Showing and unlocking select nothing again; doing what is done is no step.
    const u32 steps = document.GetHistory().UndoCount();
    // Returns false when the layer is already in the wanted state.
    EXPECT_FALSE(SetLayerHidden(document, 0, true));
    EXPECT_FALSE(SetLayerLocked(document, 2, true));
    EXPECT_EQ(document.GetHistory().UndoCount(), steps);
    EXPECT_TRUE(SetLayerLocked(document, 2, false));
    EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(LayerCommandsTest, ShowAllIsOneStep) {
    SetLayerHidden(document, 0, true);
    SetLayerHidden(document, 2, true);
    const u32 steps = document.GetHistory().UndoCount();
    ASSERT_TRUE(ShowAllLayers(document));
    // Two layers become visible, but a single undo must hide both again.
    EXPECT_EQ(document.GetHistory().UndoCount(), steps + 1);
    EXPECT_FALSE(document.LayerAt(0)->IsHidden() || document.LayerAt(2)->IsHidden());
    EXPECT_FALSE(ShowAllLayers(document));
    document.GetHistory().Undo();
    EXPECT_TRUE(document.LayerAt(0)->IsHidden() && document.LayerAt(2)->IsHidden());
}

TEST_F(LayerCommandsTest, RenameKeepsTheLayerLineOneLine) {
    ASSERT_TRUE(RenameLayer(document, 0, "zwei\r\nZeilen"));
    // Carriage return and line feed each become a blank, hence the two blanks.
    EXPECT_EQ(document.LayerAt(0)->GetName(), "zwei  Zeilen");
    // The layer already has this name, so there is nothing to change.
    EXPECT_FALSE(RenameLayer(document, 0, "zwei  Zeilen"));
    EXPECT_FALSE(RenameLayer(document, 3, "x"));
}

// The moved objects keep their ids and their stacking order, whatever order the selection was
// built in; a member of a group leaves its group; what is already on the layer stays put.
TEST_F(LayerCommandsTest, MovingTheSelectionKeepsOrderAndIdentity) {
    Layer& a = *document.LayerAt(0);
    GraphicObject* a0 = Object(0, 0);
    PathObject* a1 = Put(document, a, MakeRect(20, 20, 30, 30));
    auto* group = Put(document, a, new Group);
    PathObject* inner = Put(document, *group, MakeRect(40, 40, 50, 50));
    // Keeps the group from running empty when inner leaves it.
    Put(document, *group, MakeRect(60, 60, 70, 70));
    GraphicObject* b0 = Object(1, 0);
    GraphicObject* c0 = Object(2, 0);
    const u32 a1Id = a1->GetId();
    // A rubber band appends in the order it meets objects; here the reverse of the stacking.
    for (GraphicObject* object : std::vector<GraphicObject*>{b0, inner, a1, a0})
        AppendToSelection(document, object);
    // c0 is already on the target layer, but it is listed last here and must come first
    // afterwards.
    AppendToSelection(document, c0);

    ASSERT_TRUE(MoveSelectionToLayer(document, 2));
    const Layer& c = *document.LayerAt(2);
    ASSERT_EQ(c.ChildCount(), 5u);
    // c0 keeps the bottom place. The moved objects go above it in document order: a0, a1, inner
    // from layer A, then b0 from layer B.
    EXPECT_EQ(c.ChildAt(0), c0);
    EXPECT_EQ((std::vector<GraphicObject*>{c.ChildAt(1), c.ChildAt(2), c.ChildAt(3), c.ChildAt(4)}),
              (std::vector<GraphicObject*>{a0, a1, inner, b0}));
    EXPECT_EQ(a1->GetId(), a1Id);
    EXPECT_EQ(inner->GetParent(), &c);
    EXPECT_EQ(group->ChildCount(), 1u);
    // The selection is relisted in the new stacking order and no longer in the order it was
    // appended.
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{c0, a0, a1, inner, b0}));
    // Moving four objects from two layers and a group is one step.
    EXPECT_EQ(document.GetHistory().UndoCount(), 1u);
    EXPECT_FALSE(MoveSelectionToLayer(document, 2)) << "everything is there already";

    document.GetHistory().Undo();
    // Undo must restore the parent and the position in it: inner goes back into the group at index
    // 0, not onto the layer.
    EXPECT_EQ(inner->GetParent(), group);
    EXPECT_EQ(group->ChildAt(0), inner);
    EXPECT_EQ(a.ChildAt(1), a1);
    EXPECT_EQ(document.LayerAt(1)->ChildAt(0), b0);
}

TEST_F(LayerCommandsTest, NothingMovesToALockedLayerAndWhatGoesToAHiddenOneLeavesTheSelection) {
    GraphicObject* a0 = Object(0, 0);
    AddToSelection(document, a0, false);
    SetLayerLocked(document, 1, true);
    // A locked target refuses the move, and the object stays where it was.
    EXPECT_FALSE(MoveSelectionToLayer(document, 1));
    EXPECT_EQ(a0->GetParent(), document.LayerAt(0));
    EXPECT_FALSE(MoveSelectionToLayer(document, 7));

    SetLayerHidden(document, 2, true);
    ASSERT_TRUE(MoveSelectionToLayer(document, 2));
    EXPECT_EQ(a0->GetParent(), document.LayerAt(2));
    // A hidden layer takes the object, but objects on hidden layers cannot stay selected.
    EXPECT_TRUE(document.Selection.IsEmpty());
    EXPECT_FALSE(a0->IsSelected());
}

TEST_F(LayerCommandsTest, ALockedLayerIsDrawnButNeitherHitNorSelected) {
    // All three rectangles lie on top of each other; C is topmost.
    SetLayerLocked(document, 0, true);
    // With A locked, the hit goes through to B, although C lies on top of it.
    EXPECT_EQ(document.HitTest(0, 5, 2), Object(1, 0)) << "the lowest layer answers first";
    SetLayerLocked(document, 1, true);
    EXPECT_EQ(document.HitTest(0, 5, 2), Object(2, 0));
    SetLayerLocked(document, 2, true);
    EXPECT_EQ(document.HitTest(0, 5, 2), nullptr);

    AddToSelection(document, Object(1, 0), false);
    // FindByName is given an object on a locked layer here; neither call may put it into the
    // selection.
    AddToSelection(document, document.FindByName("a", true), false);
    EXPECT_TRUE(document.Selection.IsEmpty());
    SetLayerLocked(document, 1, false);
    SelectLayerObjects(document);
    // Only B is unlocked again, so both ways of selecting everything must find b alone.
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{Object(1, 0)}));
    SelectVisibleObjects(document);
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{Object(1, 0)}));
}

TEST_F(LayerCommandsTest, NothingIsAddedToALockedCurrentLayer) {
    SetLayerLocked(document, 2, true);
    SetCurrentLayer(document, 2);
    PathObject* path = MakeRect(0, 0, 1, 1);
    EXPECT_FALSE(document.AddObject(path));
    // A refused object is not taken over by the document, so it still belongs to the caller and
    // has to be deleted here.
    delete path;
    EXPECT_EQ(document.LayerAt(2)->ChildCount(), 1u);
    EXPECT_EQ(CurrentLayerRefusal(document), "Die aktuelle Ebene „C“ ist gesperrt.");
    SetLayerLocked(document, 2, false);
    SetLayerHidden(document, 2, true);
    EXPECT_EQ(CurrentLayerRefusal(document), "Die aktuelle Ebene „C“ ist ausgeblendet.");
    SetCurrentLayer(document, 1);
    // An empty text means that the current layer accepts new objects.
    EXPECT_TRUE(CurrentLayerRefusal(document).IsEmpty());
}

} // namespace
} // namespace velmar::testing
