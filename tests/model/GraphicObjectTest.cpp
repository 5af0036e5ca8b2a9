// Base behaviour of the graphic object interface: ids, tree helpers, searches, style copy.
#include "model/Document.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

// Exercises the interface shared by all graphic objects, first on a bare GraphicObject and then
// through PathObject, Hotspot, Group, Layer and Document. Attach ties an object to a parent and
// gives it an id, and the tests for document lookup, searches and order keys build on that tie.
// The selection tests watch two places that have to agree: the PointerArray passed in and the
// selected flag on the object.
TEST(GraphicObject, FreshObjectHasNeutralDefaults) {
    GraphicObject object;
    String text;
    EXPECT_STREQ(object.Describe(text), "Grafikdaten");
    EXPECT_EQ(object.GetParent(), nullptr);
    EXPECT_EQ(object.GetId(), 0u);
    EXPECT_EQ(object.GetFlags(), 0u);
    EXPECT_TRUE(object.GetName().IsEmpty());
    EXPECT_EQ(object.Kind(), ObjectKind::Base);
    EXPECT_EQ(object.CountObjects(), 1u);
    Rect box{1, 2, 3, 4};
    EXPECT_EQ(object.GetBounds(box, true), 0u);
    EXPECT_EQ(box, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(object.HitTest(0, 0, 100), nullptr);
    EXPECT_EQ(object.SplitOff(), nullptr);
    EXPECT_EQ(object.Append(&object), 0u);
}

TEST(GraphicObject, AttachDrawsIdsFromTheDocumentCounterOnce) {
    Document doc;
    GraphicObject first;
    GraphicObject second;
    first.Attach(&doc, &doc, 0);
    second.Attach(&doc, &doc, 0);
    // The first id drawn is 2, so the counter of a new document already stands at 1.
    EXPECT_EQ(first.GetId(), 2u);
    EXPECT_EQ(second.GetId(), 3u);
    // An object that has an id keeps it: the suggested 77 is ignored and just the parent changes.
    first.Attach(&doc, &second, 77);
    EXPECT_EQ(first.GetId(), 2u);
    EXPECT_EQ(first.GetParent(), &second);

    GraphicObject given;
    given.Attach(&doc, &doc, 50);
    EXPECT_EQ(given.GetId(), 50u);
    // An id passed in explicitly does not move the counter, which still stands at 3 after the two
    // draws above.
    EXPECT_EQ(doc.GetIdCounter(), 3u);
}

TEST(GraphicObject, GetDocumentFollowsTheParents) {
    GraphicObject loose;
    EXPECT_EQ(loose.GetDocument(), nullptr);
    Document doc;
    Layer* layer = doc.CurrentLayer();
    EXPECT_EQ(layer->GetDocument(), &doc);
    EXPECT_EQ(doc.GetDocument(), &doc);
    auto* path = new PathObject;
    layer->Insert(path, &doc, false, 0, -1, 0);
    EXPECT_EQ(path->GetDocument(), &doc);
}

TEST(GraphicObject, SearchesSkipHiddenObjectsUnlessAsked) {
    PathObject path;
    path.SetName("Rad");
    Document doc;
    // A null parent is enough here, since the document only has to supply the id that FindById
    // looks for below.
    path.Attach(&doc, nullptr, 0);
    EXPECT_EQ(path.FindByName("Rad", false), &path);
    EXPECT_EQ(path.FindByName("rad", false), nullptr);
    EXPECT_EQ(path.FindById(path.GetId(), false), &path);
    path.SetHidden(true);
    EXPECT_EQ(path.FindByName("Rad", false), nullptr);
    EXPECT_EQ(path.FindByName("Rad", true), &path);
    EXPECT_EQ(path.FindById(path.GetId(), false), nullptr);
    EXPECT_EQ(path.FindById(path.GetId(), true), &path);
}

TEST(GraphicObject, CopyStyleFromCopiesNameAndStyleWhereThereIsStyle) {
    PathObject source;
    source.SetName("Quelle");
    source.SetStrokeColor(0x123456);
    source.SetStroke(false);
    source.SetPenWidth(3.5);
    source.SetDashPattern(0x0102030405060708ull);
    source.SetFillColor(0x654321);
    source.SetFill(false);

    PathObject path;
    path.CopyStyleFrom(&source);
    EXPECT_STREQ(path.GetName().CStr(), "Quelle");
    EXPECT_EQ(path.GetStrokeColor(), 0x123456u);
    EXPECT_EQ(path.HasStroke(), 0u);
    EXPECT_EQ(path.GetPenWidth(), 3.5);
    EXPECT_EQ(path.GetDashPattern(), 0x0102030405060708ull);
    EXPECT_EQ(path.GetFillColor(), 0x654321u);
    EXPECT_EQ(path.HasFill(), 0u);

    Hotspot hotspot;
    // A hotspot takes over the name but has no pen of its own, so the style part of the copy
    // leaves no trace and its getters still answer 0.
    hotspot.CopyStyleFrom(&source);
    EXPECT_STREQ(hotspot.GetName().CStr(), "Quelle");
    EXPECT_EQ(hotspot.GetPenWidth(), 0.0);
    EXPECT_EQ(hotspot.HasStroke(), 0u);
}

TEST(GraphicObject, GetDashDotOnAGroupLeavesTheOutputs) {
    // A group has no dash pattern. It answers 0 and writes to none of the pointers, so a caller
    // must not read the outputs after a 0.
    Group group;
    u8 d[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(group.GetDashDot(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7]), 0u);
    for (u8 byte : d)
        EXPECT_EQ(byte, 9);
}

// Copies the key into a std::vector so that it can be compared with a literal list.
std::vector<u32> KeyOf(const GraphicObject& object) {
    U32Array key;
    object.DocumentOrderKey(key);
    return std::vector<u32>(key.begin(), key.end());
}

TEST(GraphicObject, DocumentOrderKeyListsChildIndicesFromTheDocument) {
    Document doc;
    auto* first = new PathObject;
    auto* second = new PathObject;
    doc.AddObject(first);
    doc.AddObject(second);
    Layer* layer = doc.CurrentLayer();

    // The key runs from the root down: a leading 0 for the document, then the index at each level.
    // The second path gets {0, 0, 1}: document, layer 0, child 1.
    EXPECT_EQ(KeyOf(doc), (std::vector<u32>{0}));
    EXPECT_EQ(KeyOf(*layer), (std::vector<u32>{0, 0}));
    EXPECT_EQ(KeyOf(*first), (std::vector<u32>{0, 0, 0}));
    EXPECT_EQ(KeyOf(*second), (std::vector<u32>{0, 0, 1}));

    PathObject loose;
    U32Array key;
    // Without a document above it, an object yields no key: the answer is 0 and the array stays
    // empty.
    EXPECT_EQ(loose.DocumentOrderKey(key), 0u);
    EXPECT_EQ(key.Count(), 0u);
}

// One row: the mode, the state before, the expected return value and the state after. The return
// value is not the selection state: a path that is already selected answers 0 in mode 0, while a
// toggle in mode 4 answers 1 in both directions.
struct RectSelectCase {
    u32 mode;
    bool selectedBefore;
    u32 answer;
    bool selectedAfter;
};

TEST(GraphicObject, SelectInRectFollowsTheModifierMode) {
    // Modes 0 and 12 add and answer 1 only for a newly selected path. Mode 4 toggles. Mode 8
    // removes and answers 1 even if the path was not selected. Mode 2 leaves the unselected path
    // alone and answers 0.
    const RectSelectCase cases[] = {
        {0, false, 1, true}, {0, true, 0, true},   {12, false, 1, true},
        {12, true, 0, true}, {4, false, 1, true},  {4, true, 1, false},
        {8, true, 1, false}, {8, false, 1, false}, {2, false, 0, false},
    };
    for (const RectSelectCase& c : cases) {
        PathObject path;
        path.MoveTo(1, 1);
        path.LineTo(2, 2);
        PointerArray selection;
        if (c.selectedBefore) {
            // Being selected is recorded in the array and in the flag, so both are set here and
            // both are checked after the call.
            selection.Append(&path);
            path.SetSelected(true);
        }
        EXPECT_EQ(path.SelectInRect(selection, Rect{0, 3, 3, 0}, c.mode), c.answer) << "mode " << c.mode;
        EXPECT_EQ(path.IsSelected() != 0, c.selectedAfter) << "mode " << c.mode;
        EXPECT_EQ(selection.IndexOf(&path) >= 0, c.selectedAfter) << "mode " << c.mode;
    }
}

TEST(GraphicObject, SelectInRectNeedsTheWholeBoxInside) {
    PathObject path;
    path.MoveTo(1, 1);
    // The path starts inside the rectangle but ends at x = 4, beyond the right edge at 3, so
    // touching or overlapping is not enough.
    path.LineTo(4, 2);
    PointerArray selection;
    EXPECT_EQ(path.SelectInRect(selection, Rect{0, 3, 3, 0}, 0), 0u);
    EXPECT_EQ(path.IsSelected(), 0u);
    // A path without nodes has no box that could lie inside, so it is never picked up.
    PathObject empty;
    EXPECT_EQ(empty.SelectInRect(selection, Rect{0, 3, 3, 0}, 0), 0u);
    EXPECT_EQ(selection.Count(), 0u);
}

} // namespace
} // namespace velmar
