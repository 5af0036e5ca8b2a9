// Selection bounds, the selection box handles, click and rubber-band selection.
#include "EditingFixture.h"

#include "app/tools/SelectionHandles.h"
#include "editing/ClickSelect.h"
#include "editing/SelectionBox.h"
#include "model/Selection.h"

namespace velmar::testing {
namespace {

// Checks how objects get into the selection by clicks and rubber bands, and how the bounds and
// handles follow from what is selected. SetUp replaces both view matrices with the identity, so
// they remain inverse to each other and band corners can be read as document coordinates. Tests
// compare Listed with the expected pointers, which checks content and order together.
class SelectionBoxTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        // Pixels equal document points, so rubber bands can be given in document units.
        document.View.ViewMatrix = Matrix::Identity();
        document.View.InverseViewMatrix = Matrix::Identity();
    }
    std::vector<GraphicObject*> Listed() const {
        return {document.Selection.begin(), document.Selection.end()};
    }
};

TEST_F(SelectionBoxTest, BoundsAreTheUnionWithOrWithoutPens) {
    Rect rect;
    EXPECT_EQ(ComputeSelectionBounds(document, rect, false), 0u);
    EXPECT_EQ(rect, kEmptyBounds);
    PathObject* a = AddRect(0, 0, 10, 10);
    PathObject* b = AddRect(20, -5, 30, 5);
    b->SetPenWidth(2);
    AddToSelection(document, a, false);
    AddToSelection(document, b, false);
    EXPECT_EQ(ComputeSelectionBounds(document, rect, false), 2u);
    // The sides are left, top, right and bottom, with y pointing up. Left and top come from a,
    // right and bottom from b.
    EXPECT_EQ(rect, (Rect{0, 10, 30, -5}));
    ComputeSelectionBounds(document, rect, true);
    // Each object is widened by its own pen before the union: a by 0.125 for the default pen, b by
    // 1 for its width of 2. That gives -0.125 and 10.125 from a, 31 and -6 from b.
    EXPECT_EQ(rect, (Rect{-0.125, 10.125, 31, -6}));
    EXPECT_EQ(UpdateSelectionBox(document), 2u);
    // The stored box leaves the pens out.
    EXPECT_EQ(document.Tool.SelectionBox, (Rect{0, 10, 30, -5}));
}

TEST_F(SelectionBoxTest, HandlesAreFoundWithinThreePixelsAtTheZoom) {
    EXPECT_EQ(SelectionHitHandle(document, 0, 0), 0u); // nothing selected
    AddToSelection(document, AddRect(0, 0, 100, 100), false);
    // Brings the stored box up to date with the new selection before handles are looked up.
    UpdateSelectionBox(document);
    document.View.ZoomFactor = 1.0;
    // The reach is a round distance: (2.2, 2.2) is less than 3 from the corner along each axis but
    // about 3.11 away, so it misses. At the top, 102 is 2 away and hits, while 104 is 4 away and
    // misses.
    struct Case {
        double x, y;
        u32 handle;
    } cases[] = {
        {50, 50, HandleCentre},
        {50, 102, HandleTop},
        {50, -3, HandleBottom},
        {0, 50, HandleLeft},
        {100, 50, HandleRight},
        {0, 100, HandleTopLeft},
        {100, 100, HandleTopRight},
        {100, 0, HandleBottomRight},
        {0, 0, HandleBottomLeft},
        {2.2, 2.2, 0},
        {50, 104, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectionHitHandle(document, c.x, c.y), c.handle) << c.x << ", " << c.y;
    // At this zoom 3 pixels are 30 document units, so the top handle at y = 100 reaches up to 130.
    document.View.ZoomFactor = 0.1;
    EXPECT_EQ(SelectionHitHandle(document, 50, 129), HandleTop);
    EXPECT_EQ(SelectionHitHandle(document, 50, 131), 0u);
}

// A plain click replaces the selection and Shift toggles the clicked object. Ctrl on a selection
// that is not empty changes nothing.
TEST_F(SelectionBoxTest, ClickRulesOfTheSelectTool) {
    PathObject* a = AddRect(0, 0, 1, 1);
    PathObject* b = AddRect(2, 0, 3, 1);
    ClickSelect(document, a, 0);
    ClickSelect(document, b, ModifierCtrl); // Ctrl adds only to an empty selection
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{a}));
    ClickSelect(document, b, ModifierShift);
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{a, b}));
    ClickSelect(document, a, ModifierShift);
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{b}));
    EXPECT_FALSE(a->IsSelected());
    ClickSelect(document, a, 0);
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{a}));
    Deselect(document, nullptr);
    ClickSelect(document, b, ModifierCtrl);
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{b}));
}

TEST_F(SelectionBoxTest, RubberBandTakesWholeObjectsOnlyAndAppends) {
    PathObject* inside = AddRect(10, 10, 20, 20);
    AddRect(30, 10, 60, 20); // only partly inside
    // The group counts as a whole from y = 30 to 85. The first band ends at 50 and misses it
    // although one member fits; the second reaches 90 and takes it.
    Group* group = AddGroup({MakeRect(0, 30, 5, 35), MakeRect(0, 80, 5, 85)});
    PathObject* earlier = AddRect(-50, 0, -40, 5);
    AddToSelection(document, earlier, false);
    RubberBandSelect(document, document.View.InverseViewMatrix, {-1, 50}, {50, 0}, 0);
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{earlier, inside}));
    RubberBandSelect(document, document.View.InverseViewMatrix, {-1, 90}, {50, 0}, 0);
    // What was listed stays in front, and the path caught by both bands is not listed twice. New
    // objects go to the end: earlier comes after the others in the document but stays first here.
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{earlier, inside, group}));
}

TEST_F(SelectionBoxTest, RubberBandModes) {
    PathObject* a = AddRect(10, 10, 20, 20);
    PathObject* b = AddRect(30, 10, 40, 20);
    AddToSelection(document, a, false);
    RubberBandSelect(document, document.View.InverseViewMatrix, {0, 0}, {50, 50},
                     ModifierShift); // toggles both
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{b}));
    RubberBandSelect(document, document.View.InverseViewMatrix, {0, 0}, {50, 50},
                     ModifierShift | ModifierCtrl); // only adds
    // Since b is already selected it stays, and a is appended behind it, against document order.
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{b, a}));
    // This band ends at x = 25, so only a is wholly inside and b is left alone.
    RubberBandSelect(document, document.View.InverseViewMatrix, {0, 0}, {25, 50}, ModifierCtrl); // removes
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{b}));
    EXPECT_FALSE(a->IsSelected());
}

// What cannot be seen or is locked is not selected; the visible, unlocked layer still is.
TEST_F(SelectionBoxTest, RubberBandLeavesHiddenAndLockedLayersAlone) {
    Layer* open = document.NewLayer("O", "EVP");
    PathObject* a = Put(document, *open, MakeRect(10, 10, 20, 20));
    // All three rectangles have the same coordinates, so only the state of the layer can decide.
    // The lower-case v marks the hidden layer, the lower-case e the locked one.
    Put(document, *document.NewLayer("H", "EvP"), MakeRect(10, 10, 20, 20));
    Put(document, *document.NewLayer("L", "eVP"), MakeRect(10, 10, 20, 20));
    RubberBandSelect(document, document.View.InverseViewMatrix, {0, 0}, {50, 50}, 0);
    EXPECT_EQ(Listed(), (std::vector<GraphicObject*>{a}));
    EXPECT_EQ(hooks.status, "Pfad mit 5 Knoten");
}

TEST_F(SelectionBoxTest, RubberBandWithoutPixelWidthOrHeightSelectsNothing) {
    AddRect(10, 10, 20, 20);
    // The first band has no width and the second no height.
    RubberBandSelect(document, document.View.InverseViewMatrix, {0, 0}, {0, 500}, 0);
    RubberBandSelect(document, document.View.InverseViewMatrix, {0, 7}, {500, 7}, 0);
    EXPECT_TRUE(document.Selection.IsEmpty());
}

} // namespace
} // namespace velmar::testing
