// Velmar's own SVG export, read again, gives the drawing back: objects, nodes, styles, texts,
// groups and layer names.
#include "ImportTestSupport.h"

#include "nativeformat/NativeFile.h"
#include "output/SvgExport.h"
#include "support/LargeDrawing.h"

#include <cmath>
#include <filesystem>

namespace velmar {
namespace {

// Objects the export leaves out: hotspots and paths of fewer than two nodes.
bool IsExported(const GraphicObject& object) {
    if (object.Kind() == ObjectKind::Hotspot)
        return false;
    // The kind is tested first, so the cast to PathObject is reached for paths alone.
    return object.Kind() != ObjectKind::Path || static_cast<const PathObject&>(object).CountNodes() >= 2;
}

// Searches depth first in document order and skips paths the export drops. Without that, the
// original could yield a one-node path while the import yields the next one, and the offset would
// be taken between two different objects. Gives null when no path qualifies.
const PathObject* FirstPath(const Group& group) {
    for (const GraphicObject* child : group.Children()) {
        if (child->Kind() == ObjectKind::Path && IsExported(*child))
            return static_cast<const PathObject*>(child);
        if (IsContainerKind(child->Kind())) {
            if (const PathObject* path = FirstPath(static_cast<const Group&>(*child)))
                return path;
        }
    }
    return nullptr;
}

// Walks the original and the imported tree in step and reports differences under the name in
// where_. offset_ is what has to be added to an original point to reach the imported one.
class RoundTrip {
public:
    RoundTrip(Point offset, const std::string& where) : offset_(offset), where_(where) {}

    void Compare(const Group& original, const Group& imported) {
        // Dropped objects are filtered out first, so that position i means the same object on both
        // sides.
        std::vector<const GraphicObject*> kept;
        for (const GraphicObject* child : original.Children()) {
            if (IsExported(*child))
                kept.push_back(child);
        }
        // Keeps kept[i] within range in the loop. A failed ASSERT leaves just this call of
        // Compare; the call for the enclosing group carries on with its next child.
        ASSERT_EQ(kept.size(), imported.ChildCount()) << where_;
        for (u32 i = 0; i < imported.ChildCount(); ++i) {
            const GraphicObject& a = *kept[i];
            const GraphicObject& b = *imported.ChildAt(i);
            // Must stop on a mismatch, since the casts below take b to be of the kind found in a.
            ASSERT_EQ(a.Kind(), b.Kind()) << where_ << " child " << i;
            // Names are compared for layers alone; a differing name of a plain group goes
            // unnoticed here.
            if (a.Kind() == ObjectKind::Layer) {
                EXPECT_STREQ(a.GetName().CStr(), b.GetName().CStr()) << where_;
            }
            if (IsContainerKind(a.Kind()))
                Compare(static_cast<const Group&>(a), static_cast<const Group&>(b));
            else if (a.Kind() == ObjectKind::Path)
                ComparePaths(static_cast<const PathObject&>(a), static_cast<const PathObject&>(b));
            else if (a.Kind() == ObjectKind::Text)
                CompareTexts(static_cast<const TextObject&>(a), static_cast<const TextObject&>(b));
        }
    }

private:
    void ComparePoints(Point a, Point b) {
        EXPECT_NEAR(a.x + offset_.x, b.x, 1e-4) << where_;
        EXPECT_NEAR(a.y + offset_.y, b.y, 1e-4) << where_;
    }

    // Colours, pen width and dashes count only when the original paints with them, so values left
    // over on an unfilled or unstroked object may differ.
    void CompareStyles(const GraphicObject& a, const GraphicObject& b) {
        EXPECT_EQ(a.HasStroke(), b.HasStroke()) << where_;
        EXPECT_EQ(a.HasFill(), b.HasFill()) << where_;
        if (a.HasFill()) {
            EXPECT_EQ(a.GetFillColor(), b.GetFillColor()) << where_;
        }
        if (a.HasStroke()) {
            EXPECT_EQ(a.GetStrokeColor(), b.GetStrokeColor()) << where_;
            EXPECT_NEAR(a.GetPenWidth(), b.GetPenWidth(), 1e-3) << where_;
            EXPECT_EQ(a.GetDashPattern(), b.GetDashPattern()) << where_;
        }
    }

    void ComparePaths(const PathObject& a, const PathObject& b) {
        // Both paths are read with the same index below, so unequal counts have to end the
        // comparison.
        ASSERT_EQ(a.CountNodes(), b.CountNodes()) << where_;
        for (u32 i = 0; i < a.CountNodes(); ++i) {
            // Only the kind and the close bit are compared; other bits in the node type may differ
            // after the import.
            const u8 kinds = NodeKindMask | NodeClose;
            EXPECT_EQ(a.GetNodeType(i) & kinds, b.GetNodeType(i) & kinds) << where_ << " node " << i;
            ComparePoints(a.GetNode(i), b.GetNode(i));
        }
        CompareStyles(a, b);
    }

    // Two decimals leave the scale off by at most 0.005, and 0.005 times 16 is 0.08, hence the
    // size tolerance of 0.081.
    void CompareTexts(const TextObject& a, const TextObject& b) {
        EXPECT_STREQ(a.GetText().CStr(), b.GetText().CStr()) << where_;
        EXPECT_STREQ(a.GetFontName().CStr(), b.GetFontName().CStr()) << where_;
        EXPECT_EQ(a.IsBold(), b.IsBold()) << where_;
        EXPECT_EQ(a.IsItalic(), b.IsItalic()) << where_;
        // The export writes the size as a scale of 16 with two decimals.
        EXPECT_NEAR(a.GetSize(), b.GetSize(), 0.081) << where_;
        ComparePoints(a.GetPosition(), b.GetPosition());
        CompareStyles(a, b);
    }

    Point offset_;
    std::string where_;
};

// Exports, reads back and compares. The import places the picture relative to the origin, so
// positions agree only up to one common shift, which is measured on the first path and then
// required of all other points.
void ExpectRoundTrip(Document& original, const std::string& where) {
    String svg;
    BuildSvg(original, svg);
    Document imported;
    const PictureRead read = ReadPicture(PictureFormat::Svg, svg.View(), imported);
    ASSERT_TRUE(read.ok) << where << ": " << read.error;
    // A successful read may still have left something out; for the program's own export the report
    // has to be empty.
    EXPECT_TRUE(read.report.IsEmpty()) << where << ": " << read.report.Message();
    const PathObject* a = FirstPath(original);
    const PathObject* b = FirstPath(imported);
    // A drawing without an exported path fails here, as there would be nothing to measure the
    // shift on.
    ASSERT_TRUE(a && b) << where;
    // With a first node at (10, 20) in the original and (40, 5) in the import, the offset is (30,
    // -15).
    const Point offset{b->GetNode(0).x - a->GetNode(0).x, b->GetNode(0).y - a->GetNode(0).y};
    RoundTrip(offset, where).Compare(original, imported);
}

TEST(SvgRoundTripTest, EveryExampleComesBack) {
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELMAR_SOURCE_DIR "/examples")) {
        if (entry.path().extension() != ".velMar")
            continue;
        Document original;
        // Ends the whole test when an example cannot be loaded, whereas an ASSERT inside
        // ExpectRoundTrip only leaves that function and the next example is still tried.
        ASSERT_GT(LoadFile(original, entry.path().c_str()), 0u) << entry.path();
        ExpectRoundTrip(original, entry.path().filename().string());
        ++seen;
    }
    // Without this the test would pass on a directory that holds no matching file.
    EXPECT_GT(seen, 0);
}

TEST(SvgRoundTripTest, GeneratedDrawingComesBack) {
    Document original;
    bench::LargeDrawingShape shape;
    shape.paths = 2000;
    shape.layers = 3;
    bench::BuildLargeDrawing(original, shape, 7);
    ExpectRoundTrip(original, "generated");
}

} // namespace
} // namespace velmar
