// Object snapping: which point wins, hidden layers and the object being edited, and the index
// kept up to date by the history, compared with a walk over the whole drawing.
#include "snapping/SnapIndex.h"

#include "editing/DeleteFromDocument.h"
#include "editing/Grouping.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "transforms/TransformSelection.h"

#include <gtest/gtest.h>

#include <random>

namespace velmar {
namespace {

// An index that follows the document's history, as the editor's does.
struct FollowedIndex {
    // The listener captures this, so the object must stay where it was built. Create it before
    // drawing anything, since the index hears of changes only through the history.
    explicit FollowedIndex(Document& d) : document(d) {
        document.GetHistory().SetDrawingListener(
            [this](std::span<GraphicObject* const> touched, bool everything) {
                // When everything may have changed, the list of touched objects is not used and
                // the whole index is dropped. Otherwise only the touched objects are brought up to
                // date.
                if (everything)
                    index.Invalidate();
                else
                    index.Update(touched);
            });
    }
    // Takes the listener away, because it would otherwise point at a destroyed index. This needs
    // the document to be alive still, so the tests declare the document first.
    ~FollowedIndex() { document.GetHistory().SetDrawingListener(nullptr); }
    Document& document;
    SnapIndex index;
};

PathObject* Line(Document& document, Point a, Point b) {
    // The insertion runs inside a history step, as that is the route by which the index learns of
    // the new object.
    HistoryStep step(document, StepScope::Insert);
    auto* path = new PathObject;
    path->MoveTo(a.x, a.y);
    path->LineTo(b.x, b.y);
    // The document takes the path over; the returned pointer serves only to refer to it, for
    // instance as the object to skip.
    document.AddObject(path);
    return path;
}

PathObject* Box(Document& document, double x1, double y1, double x2, double y2) {
    HistoryStep step(document, StepScope::Insert);
    auto* path = new PathObject;
    path->MoveTo(x1, y1);
    path->LineTo(x1, y2);
    path->LineTo(x2, y2);
    path->LineTo(x2, y1);
    // The last line returns exactly to the start before the path is closed, so the four sides are
    // all explicit segments with a middle of their own.
    path->LineTo(x1, y1);
    path->ClosePath();
    document.AddObject(path);
    return path;
}

SnapQuery At(double x, double y, double radius = 5) {
    // The last value is the object to skip; nullptr leaves none out.
    return {{x, y}, radius, 0.5, nullptr};
}

TEST(ObjectSnap, NearestWinsAndCoincidingPointsGoByKind) {
    Document document;
    FollowedIndex followed(document);
    Line(document, {0, 0}, {100, 0});    // ends (0, 0), (100, 0), middle (50, 0)
    Box(document, 100, 0, 140, 40);      // corners are nodes; (100, 0) is also the line's end
    Line(document, {20, -10}, {20, 30}); // crosses the first line at (20, 0)
    struct Case {
        Point at;
        Point snapped;
        SnapKind kind;
    };
    // Most targets lie about 1.4 from the query, well inside the radius of 5. The centre (120, 20)
    // is the middle of the box from (100, 0) to (140, 40), and (20, 10) is halfway along the line
    // from y = -10 to y = 30.
    const Case cases[] = {
        {{1, 1}, {0, 0}, SnapKind::End},
        {{100.2, 0.3}, {100, 0}, SnapKind::End}, // end and box corner coincide: the end
        {{139, 39}, {140, 40}, SnapKind::Node},
        {{49, 1}, {50, 0}, SnapKind::Midpoint},
        {{21, 1}, {20, 0}, SnapKind::Intersection},
        {{119, 21}, {120, 20}, SnapKind::Centre},
        {{120, 1}, {120, 0}, SnapKind::Midpoint}, // the box's lower side
        {{20.3, 9.6}, {20, 10}, SnapKind::Midpoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << " " << c.at.y);
        const std::optional<SnapHit> hit = followed.index.Find(document, At(c.at.x, c.at.y));
        // Stops the test here if nothing was found, since the lines below dereference the result.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->point, c.snapped);
        EXPECT_EQ(hit->kind, c.kind);
        EXPECT_STREQ(SnapWord(hit->kind), SnapWord(c.kind));
    }
    // The closest candidate is the middle of the first line at (50, 0), more than 31 away, so a
    // radius of 5 finds nothing.
    EXPECT_FALSE(followed.index.Find(document, At(60, 30)));
}

TEST(ObjectSnap, NearerPointBeatsBetterKindOutsideTheTie) {
    Document document;
    FollowedIndex followed(document);
    Line(document, {0, 0}, {10, 0}); // the middle (5, 0) and the end (10, 0)
    // Both points are within the radius: the middle is 1 away, the end 4 away. Kind decides only
    // between points at nearly the same distance, so here the middle wins.
    const std::optional<SnapHit> hit = followed.index.Find(document, At(6, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->kind, SnapKind::Midpoint);
}

TEST(ObjectSnap, SkipsHiddenLayersAndTheObjectBeingEdited) {
    Document document;
    FollowedIndex followed(document);
    PathObject* edited = Line(document, {0, 0}, {10, 0});
    // The line's end (0, 0) is 0.5 away and its middle (5, 0) is 4.5 away, both in reach. No hit
    // therefore means that every point of the skipped object is left out.
    SnapQuery query = At(0.5, 0);
    query.skip = edited;
    EXPECT_FALSE(followed.index.Find(document, query));
    document.NewLayer("Zwei", "EVP");
    // This line lands on the new layer. Its end (1, 0) also touches the first line, so once the
    // layer is hidden, neither that end nor the crossing there may be offered.
    Line(document, {1, 0}, {1, 10});
    ASSERT_TRUE(followed.index.Find(document, At(1.2, 0)));
    // No history step surrounds this change, so the answer must not depend on one.
    document.LayerAt(1)->SetHidden(true);
    const std::optional<SnapHit> hit = followed.index.Find(document, At(1.2, 0));
    ASSERT_TRUE(hit);
    // With (1, 0) gone, the next nearest point is the first line's end, 1.2 away.
    EXPECT_EQ(hit->point, (Point{0, 0}));
}

// A random drawing changed by random commands, undone and redone, now and then replaced; after
// each the index answers as the walk over the drawing does.
TEST(ObjectSnap, IndexFollowsInsertDeleteTransformUndoAndRedo) {
    // The fixed seed repeats the same run with a given build, so a round number in a failure
    // message can be reached again. Another standard library may map the same random values to
    // other coordinates.
    std::mt19937 random(22);
    std::uniform_real_distribution<double> coordinate(0, 200);
    std::uniform_int_distribution<int> command(0, 7);
    Document document;
    FollowedIndex followed(document);
    document.NewLayer("Eins", "EVP");
    // Picks a direct child of the current layer, which may be a group, or nothing when the layer
    // is empty.
    auto pick = [&]() -> GraphicObject* {
        Layer* layer = document.CurrentLayer();
        if (layer->ChildCount() == 0)
            return nullptr;
        return layer->Children()[random() % layer->ChildCount()];
    };
    // Draws three times and skips objects already selected, so the selection ends with none to
    // three objects and the commands below also meet an empty one.
    auto selectSome = [&] {
        Deselect(document, nullptr);
        for (int i = 0; i < 3; ++i)
            if (GraphicObject* object = pick(); object && !object->IsSelected())
                AddToSelection(document, object, false);
    };
    for (int round = 0; round < 300; ++round) {
        switch (command(random)) {
        case 0: {
            // The step ends with the braces of this case, before the queries below compare the
            // index with the drawing.
            HistoryStep step(document, StepScope::Insert);
            auto* path = new PathObject;
            const Point a{coordinate(random), coordinate(random)};
            path->MoveTo(a.x, a.y);
            path->LineTo(coordinate(random), coordinate(random));
            if (random() % 2)
                path->CurveTo({coordinate(random), coordinate(random)},
                              {coordinate(random), coordinate(random)},
                              {coordinate(random), coordinate(random)});
            if (random() % 3 == 0)
                path->ClosePath();
            document.AddObject(path);
            break;
        }
        case 1:
            selectSome();
            DeleteSelection(document, DeleteTarget::Objects);
            break;
        case 2: {
            selectSome();
            // Narrows x to 0.9, adds 0.2 of y to it and moves by -10 to 10 in each direction, so
            // objects drift without running far from the queried area.
            Matrix m;
            m.m11 = 0.9;
            m.m21 = 0.2;
            m.dx = coordinate(random) / 10 - 10;
            m.dy = coordinate(random) / 10 - 10;
            TransformSelection(document, m);
            break;
        }
        case 3:
            selectSome();
            if (document.Selection.Count() > 1) {
                if (random() % 2)
                    GroupSelection(document);
                else
                    UngroupSelection(document);
            }
            break;
        // Undo has two of the eight numbers and redo one, so the history is often walked back
        // several steps before new commands cut it off.
        case 4:
        case 5:
            document.GetHistory().Undo();
            break;
        case 6:
            document.GetHistory().Redo();
            break;
        case 7:
            // Now and then a new drawing (the index is dropped), or a change no step records.
            if (round % 50 == 49)
                document.Reset();
            else
                document.GetHistory().MarkChanged();
            break;
        }
        // Twenty queries after every command, with a wider radius so that more of them hit. The
        // walk looks at the whole drawing afresh and serves as the reference.
        for (int q = 0; q < 20; ++q) {
            const SnapQuery query = At(coordinate(random), coordinate(random), 12);
            const std::optional<SnapHit> indexed = followed.index.Find(document, query);
            const std::optional<SnapHit> walked = FindSnapByWalking(document, query);
            // Whether both found something is compared first, so that the walked result may be
            // dereferenced whenever the indexed one holds a value.
            ASSERT_EQ(indexed.has_value(), walked.has_value()) << "round " << round;
            if (indexed) {
                ASSERT_EQ(indexed->point, walked->point) << "round " << round;
                ASSERT_EQ(indexed->kind, walked->kind) << "round " << round;
            }
        }
    }
    // Guards against a run that proves nothing: an index that had stayed empty would have no
    // records here.
    EXPECT_GT(followed.index.RecordCount(), 0u);
}

} // namespace
} // namespace velmar
