// Document: construction values, layers, adding objects, New, bounds and hit testing.
#include "model/Document.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace velmar {
namespace {

// The path comes back without an owner or a place in a drawing; every caller passes it on to
// AddObject or Insert.
PathObject* NewLine(double x1, double y1, double x2, double y2) {
    auto* path = new PathObject;
    path->MoveTo(x1, y1);
    path->LineTo(x2, y2);
    return path;
}

TEST(Document, ConstructionValues) {
    Document doc;
    EXPECT_EQ(doc.Kind(), ObjectKind::Document);
    // The document takes id 1 for itself and the counter stands at the last id given, so the first
    // layer will get 2.
    EXPECT_EQ(doc.GetId(), 1u);
    EXPECT_EQ(doc.GetIdCounter(), 1u);
    EXPECT_EQ(doc.GetParent(), nullptr);
    EXPECT_EQ(doc.GetFlags(), 0u);
    EXPECT_EQ(doc.LayerCount(), 0u);
    EXPECT_EQ(doc.GetCurrentLayerIndex(), 0u);
    EXPECT_TRUE(doc.FileName.IsEmpty());
    EXPECT_EQ(doc.View.ZoomFactor, 0.5);
    EXPECT_EQ(doc.View.DragMatrix, Matrix::Identity());

    double x = 10;
    double y = 20;
    doc.View.ViewMatrix.Apply(x, y);
    // The y factor is negative: document y grows upwards while view y grows downwards from 800.
    const double scale = 0.5 * PixelsPerPoint;
    EXPECT_DOUBLE_EQ(x, scale * 10 + 100);
    EXPECT_DOUBLE_EQ(y, -scale * 20 + 800);
    // Apply works in place, so x and y hold view coordinates by now and the inverse has to bring
    // back the 10 and 20 from the start.
    doc.View.InverseViewMatrix.Apply(x, y);
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, 20, 1e-12);

    EXPECT_EQ(doc.Style.StrokeColor, 0u);
    EXPECT_EQ(doc.Style.StrokeOn, 1u);
    EXPECT_EQ(doc.Style.PenWidth, 0.25);
    EXPECT_EQ(doc.Style.FillColor, 0xAAAAAAu);
    EXPECT_EQ(doc.Style.FillOn, 1u);
    EXPECT_STREQ(doc.Style.Font.CStr(), "Arial");
    EXPECT_EQ(doc.Style.TextSize, 12.0);
    EXPECT_EQ(doc.Style.Bold, 0);
    EXPECT_EQ(doc.Style.Italic, 0);
    EXPECT_EQ(doc.Display.ShowIsoLines, 1);
    EXPECT_EQ(doc.Display.ShowCoordinateCross, 0);
    EXPECT_EQ(doc.Display.ShowPageFrame, 1);
    EXPECT_EQ(doc.Selection.Count(), 0u);
    EXPECT_EQ(doc.Tool.ToolState, 0u);
}

TEST(Document, AddObjectCreatesTheFirstLayerAndSelectsOnlyTheObject) {
    Document doc;
    PathObject* first = NewLine(0, 0, 1, 1);
    ASSERT_TRUE(doc.AddObject(first));
    ASSERT_EQ(doc.LayerCount(), 1u);
    Layer* layer = doc.LayerAt(0);
    // The layer is made on demand before the object is numbered: document 1, layer 2, object 3.
    EXPECT_EQ(layer->GetId(), 2u);
    EXPECT_TRUE(layer->GetName().IsEmpty());
    EXPECT_EQ(first->GetId(), 3u);
    EXPECT_EQ(first->GetParent(), layer);
    ASSERT_EQ(doc.Selection.Count(), 1u);
    EXPECT_EQ(doc.Selection[0], first);
    EXPECT_TRUE(first->IsSelected());

    PathObject* second = NewLine(0, 0, 2, 2);
    // Adding replaces the selection rather than extending it, and the flag on the first object has
    // to be cleared along with its list entry.
    doc.AddObject(second);
    EXPECT_FALSE(first->IsSelected());
    ASSERT_EQ(doc.Selection.Count(), 1u);
    EXPECT_EQ(doc.Selection[0], second);
    EXPECT_EQ(doc.AddObject(nullptr), false);
}

TEST(Document, NewLayerReusesAnEmptyCurrentLayer) {
    Document doc;
    // The case of the second letter sets visibility: V gives a visible layer, v a hidden one.
    Layer* a = doc.NewLayer("A", "EVP");
    EXPECT_STREQ(a->GetName().CStr(), "A");
    EXPECT_FALSE(a->IsHidden());
    Layer* b = doc.NewLayer("B", "EvP");
    // The same layer comes back, with both its name and its flags taken from the second call.
    EXPECT_EQ(b, a);
    EXPECT_STREQ(a->GetName().CStr(), "B");
    EXPECT_TRUE(a->IsHidden());
    EXPECT_EQ(doc.LayerCount(), 1u);

    // With an object in it the current layer no longer counts as empty, so the next NewLayer has
    // to append one and make it current.
    doc.AddObject(NewLine(0, 0, 1, 1));
    Layer* c = doc.NewLayer("C", "EVP");
    EXPECT_NE(c, a);
    EXPECT_EQ(doc.LayerCount(), 2u);
    EXPECT_EQ(doc.GetCurrentLayerIndex(), 1u);
    EXPECT_EQ(doc.CurrentLayer(), c);
}

TEST(Document, ResetReturnsToAnEmptyDrawing) {
    Document doc;
    doc.AddObject(NewLine(0, 0, 1, 1));
    doc.NewLayer("Zwei", "EVP");
    doc.AddObject(NewLine(0, 0, 1, 1));
    doc.FileName.Assign("/tmp/alt.velMar");
    doc.Style.PenWidth = 3;
    doc.Style.Font.Assign("Courier New");
    doc.Tool.ToolState = 4;

    doc.Reset();
    EXPECT_EQ(doc.LayerCount(), 0u);
    EXPECT_EQ(doc.Selection.Count(), 0u);
    EXPECT_TRUE(doc.FileName.IsEmpty());
    // Not the value of a new document: construction gives a pen width of 0.25, Reset gives 1.0.
    EXPECT_EQ(doc.Style.PenWidth, 1.0);
    EXPECT_STREQ(doc.Style.Font.CStr(), "Arial");
    EXPECT_EQ(doc.Tool.ToolState, 0u);
    EXPECT_EQ(doc.GetIdCounter(), 1u);

    // CurrentLayer creates a layer when there is none, so the layer count has to be checked before
    // this call. The new layer gets id 2 again because the counter restarted at 1.
    Layer* layer = doc.CurrentLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(doc.GetCurrentLayerIndex(), 0u);
    EXPECT_EQ(layer->GetId(), 2u);
}

TEST(Document, CurrentLayerIndexBeyondTheLayersSelectsTheLast) {
    Document doc;
    doc.AddObject(NewLine(0, 0, 1, 1));
    doc.NewLayer("Zwei", "EVP");
    doc.SetCurrentLayerIndex(7);
    // With two layers, 7 ends up as index 1. The index is read after CurrentLayer, so the test
    // holds whether the setter or the lookup does the limiting.
    EXPECT_EQ(doc.CurrentLayer(), doc.LayerAt(1));
    EXPECT_EQ(doc.GetCurrentLayerIndex(), 1u);
}

TEST(Document, EmptyDrawingReportsTheEmptyBounds) {
    Document doc;
    // Filled with other values to show that GetBounds overwrites the box even when there is
    // nothing to measure.
    Rect box{1, 2, 3, 4};
    EXPECT_EQ(doc.GetBounds(box, false), 0u);
    EXPECT_EQ(box, kEmptyBounds);
    // Called for its side effect of adding an empty layer. The return value rises from 0 to 1 with
    // it, while the box stays empty, so a nonzero answer does not mean that the box is usable.
    doc.CurrentLayer();
    EXPECT_EQ(doc.GetBounds(box, false), 1u);
    EXPECT_EQ(box, kEmptyBounds);
}

TEST(Document, BoundsMergeEveryLayer) {
    Document doc;
    doc.AddObject(NewLine(0, 0, 10, 5));
    doc.NewLayer("Zwei", "EVP");
    doc.AddObject(NewLine(-3, 2, 4, 8));
    Rect box;
    EXPECT_EQ(doc.GetBounds(box, false), 2u);
    // The order is left, top, right, bottom with y up: smallest x -3, largest y 8, largest x 10,
    // smallest y 0. Each layer supplies two of the four edges.
    EXPECT_EQ(box, (Rect{-3, 8, 10, 0}));
}

TEST(Document, HitTestPrefersTheFirstLayerAndScalesTheTolerance) {
    Document doc;
    PathObject* lower = NewLine(0, 0, 10, 0);
    doc.AddObject(lower);
    doc.NewLayer("Zwei", "EVP");
    doc.AddObject(NewLine(0, 0, 10, 0));
    // Both lines have the same coordinates, so the order of the layers alone decides which one is
    // hit.
    EXPECT_EQ(doc.HitTest(5, 0.5, 2.0), lower);
    // 2 pixels at zoom 0.5 are 4 document units.
    EXPECT_EQ(doc.HitTest(5, 3.9, 2.0), lower);
    // The limit of 4 rests on the zoom factor of 0.5 that a new document starts with; another
    // starting zoom would move it.
    EXPECT_EQ(doc.HitTest(5, 4.1, 2.0), nullptr);

    doc.LayerAt(0)->SetHidden(true);
    EXPECT_EQ(doc.HitTest(5, 0.5, 2.0), doc.LayerAt(1)->ChildAt(0));
    doc.SetHidden(true); // the document's own bit is not looked at
    EXPECT_NE(doc.HitTest(5, 0.5, 2.0), nullptr);
}

TEST(Document, RemoveChildDeselectsWhatItDestroys) {
    Document doc;
    PathObject* path = NewLine(0, 0, 1, 1);
    doc.AddObject(path);
    Layer* layer = doc.CurrentLayer();
    // AddObject had selected the path. Its entry has to leave the selection together with the
    // child, or the list would go on pointing at an object that is no longer in the layer.
    EXPECT_EQ(layer->RemoveChild(path, false), 1u);
    EXPECT_EQ(doc.Selection.Count(), 0u);
    EXPECT_EQ(layer->ChildCount(), 0u);
}

TEST(Document, ConceptModeIsFlagBitFour) {
    Document doc;
    doc.SetConceptMode(true);
    // Compares the whole flag word, so setting the mode must not touch any other bit.
    EXPECT_EQ(doc.GetFlags(), FlagConceptMode);
    EXPECT_TRUE(doc.IsConceptMode());
    doc.SetConceptMode(false);
    EXPECT_EQ(doc.GetFlags(), 0u);
}

TEST(Document, SelectInRectAsksEveryOpenLayerAndTakesGroupsWhole) {
    Document doc;
    PathObject* inside = NewLine(1, 1, 2, 2);
    doc.AddObject(inside);
    auto* group = new Group;
    group->Insert(NewLine(3, 3, 4, 4), &doc, false, 0, -1, 0);
    // Reaches x = 40, outside the box that ends at 10. The group's other line lies inside, yet the
    // group must stay unselected because not all of it fits.
    group->Insert(NewLine(3, 3, 40, 4), &doc, false, 0, -1, 0);
    doc.CurrentLayer()->Insert(group, &doc, false, 0, -1, 0);
    doc.NewLayer("Zwei", "EVP");
    PathObject* other = NewLine(5, 5, 6, 6);
    doc.AddObject(other);
    // Hidden and locked layers take no part.
    doc.NewLayer("Verborgen", "EvP")->Insert(NewLine(5, 5, 6, 6), &doc, false, 0, -1, 0);
    doc.NewLayer("Gesperrt", "eVP")->Insert(NewLine(5, 5, 6, 6), &doc, false, 0, -1, 0);
    // AddObject left the last object selected; the list is emptied so that the two entries below
    // come from the rectangle alone.
    Deselect(doc, nullptr);

    // The answer is 1 although two objects get selected, so it is not a count of them. The entries
    // follow the order of the layers.
    EXPECT_EQ(doc.SelectInRect(doc.Selection, Rect{0, 10, 10, 0}, 0), 1u);
    ASSERT_EQ(doc.Selection.Count(), 2u);
    EXPECT_EQ(doc.Selection[0], inside);
    EXPECT_EQ(doc.Selection[1], other);
    EXPECT_FALSE(group->IsSelected());
}

// Toggling and removing by rectangle, with the list cleaned up once afterwards: the same list and
// the same selected flags as each layer asking its children one by one with the list itself.
// Random drawings of paths and groups in two layers, random selections listed in random order
// (with repeats, a group's member listed beside its group, flags without entries), random boxes.
TEST(Document, SelectInRectTogglesAndRemovesAsEachChildWould) {
    // A fixed seed gives the same rounds on each run, so a reported round number can be
    // reproduced.
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        // Drawn once per round and used by both variants, which therefore build equal drawings and
        // equal selections.
        const u32 seed = static_cast<u32>(random());
        // Even rounds use mode 8, odd rounds mode 4.
        const u32 mode = round % 2 ? 4 : 8;
        // Left and bottom fall in 0 to 9, top and right in 10 to 19, so the box is never turned
        // inside out. Braces evaluate their values from left to right, which keeps the random
        // sequence fixed.
        const Rect box{static_cast<double>(random() % 10), static_cast<double>(10 + random() % 10),
                       static_cast<double>(10 + random() % 10), static_cast<double>(random() % 10)};
        std::string results[2];
        for (int variant = 0; variant < 2; ++variant) {
            std::mt19937 build(seed);
            Document doc;
            // Holds groups and their members alike in order of creation, so an index names the
            // same object in both variants although the pointers differ.
            std::vector<GraphicObject*> objects;
            for (int layer = 0; layer < 2; ++layer) {
                if (layer == 1)
                    doc.NewLayer("Zwei", "EVP");
                for (int k = 0; k < 8; ++k) {
                    const double x = static_cast<double>(build() % 18);
                    const double y = static_cast<double>(build() % 18);
                    if (build() % 4 == 0) {
                        auto* group = new Group;
                        doc.CurrentLayer()->Insert(group, &doc, false, 0, -1, 0);
                        objects.push_back(group);
                        for (int m = 0; m < 2; ++m) {
                            // The second member sits one unit further right: from x = 3, y = 5 the
                            // lines run (3, 5) to (4, 6) and (4, 5) to (5, 6), so a box edge can
                            // part the two.
                            PathObject* member = NewLine(x + m, y, x + m + 1, y + 1);
                            group->Insert(member, &doc, false, 0, -1, 0);
                            objects.push_back(member);
                        }
                    } else {
                        PathObject* path = NewLine(x, y, x + 1, y + 1);
                        doc.CurrentLayer()->Insert(path, &doc, false, 0, -1, 0);
                        objects.push_back(path);
                    }
                }
            }
            for (int pick = 0; pick < 10; ++pick) {
                // The same object can be picked again, which is how repeated entries and members
                // listed beside their group come about.
                GraphicObject* object = objects[build() % objects.size()];
                if (build() % 5 == 0) {
                    object->SetSelected(true); // marked, not listed
                } else {
                    doc.Selection.Append(object);
                    object->SetSelected(true);
                }
            }
            u32 answer = 0;
            if (variant == 0) {
                answer = doc.SelectInRect(doc.Selection, box, mode);
            } else {
                // The reference way: each layer in turn changes the selection list directly, and
                // the answers are joined by OR to compare with the single answer of the document.
                for (u32 l = 0; l < doc.LayerCount(); ++l)
                    answer |= doc.LayerAt(l)->SelectInRect(doc.Selection, box, mode);
            }
            // The outcome becomes text: the answer, the listed indexes in order, then one flag
            // digit per object. With three objects, "1: 2 0 |101" means answer 1, objects 2 and 0
            // listed, and both marked as selected.
            results[variant] = std::to_string(answer) + ": ";
            auto indexOf = [&](const GraphicObject* o) {
                return std::to_string(std::find(objects.begin(), objects.end(), o) - objects.begin());
            };
            for (GraphicObject* listed : doc.Selection)
                results[variant] += indexOf(listed) + " ";
            results[variant] += "|";
            // Flags are written for all objects, not just the listed ones, because an object can
            // be marked without having an entry.
            for (GraphicObject* object : objects)
                results[variant] += object->IsSelected() ? "1" : "0";
        }
        EXPECT_EQ(results[0], results[1]) << "round " << round << " mode " << mode;
    }
}

} // namespace
} // namespace velmar
