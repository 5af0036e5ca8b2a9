// Hotspot: area order, names from the counter, bounds, edge hit test, reduced transform.
#include "model/Hotspot.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

// Checks the rectangular hotspot: its generated name, its area, its reaction to transforms and
// hits, and its lack of a style. Names come from a counter shared by all hotspots, so a test that
// expects a certain name has to reset it first.
TEST(Hotspot, FreshHotspotDefaults) {
    HotspotNameCounter::Reset();
    Hotspot first;
    Hotspot second;
    EXPECT_STREQ(first.GetName().CStr(), "n1");
    EXPECT_STREQ(second.GetName().CStr(), "n2");
    EXPECT_EQ(first.GetArea(), (Rect{0, 1, 1, 0}));
    EXPECT_EQ(first.GetMode(), 'p');
    EXPECT_EQ(first.Kind(), ObjectKind::Hotspot);
    String text;
    EXPECT_STREQ(first.Describe(text), "Hotspot (n1)");
}

TEST(Hotspot, SetAreaOrdersTheCorners) {
    Hotspot hotspot;
    // Both corner pairs arrive swapped, and SetArea sorts them so that left <= right and bottom <=
    // top.
    hotspot.SetArea(10, 0, 0, 5);
    EXPECT_EQ(hotspot.GetArea(), (Rect{0, 5, 10, 0}));
    Rect box;
    EXPECT_EQ(hotspot.GetBounds(box, true), 1u);
    EXPECT_EQ(box, (Rect{0, 5, 10, 0}));
}

TEST(Hotspot, TransformKeepsOnlyScaleAndTranslation) {
    Hotspot rotated;
    rotated.SetArea(0, 10, 20, 0);
    Matrix rotation;
    rotation.Rotate(90);
    rotation.dx = 5;
    rotated.Transform(rotation);
    const Rect area = rotated.GetArea();
    EXPECT_NEAR(area.left, 5, 1e-9);
    EXPECT_NEAR(area.right, 5, 1e-9); // cos 90° leaves no width, but no turn either
    EXPECT_NEAR(area.top, 0, 1e-9);

    Hotspot mirrored;
    mirrored.SetArea(0, 10, 20, 0);
    mirrored.Transform(Matrix{-1, 0.5, 0.5, 2, 0, 1});
    // The 0.5 entries are ignored: x = 20 becomes -20, and y = 10 becomes 2 * 10 + 1 = 21. Unlike
    // SetArea, Transform does not sort, so right may end up below left.
    EXPECT_EQ(mirrored.GetArea(), (Rect{0, 21, -20, 1}));
}

TEST(Hotspot, OnlyTheFrameIsHit) {
    Hotspot hotspot;
    hotspot.SetArea(0, 10, 20, 0);
    EXPECT_EQ(hotspot.HitTest(10, 10.5, 1), &hotspot); // top
    EXPECT_EQ(hotspot.HitTest(19.5, 5, 1), &hotspot);  // right
    EXPECT_EQ(hotspot.HitTest(10, -0.5, 1), &hotspot); // bottom
    EXPECT_EQ(hotspot.HitTest(0.5, 5, 1), &hotspot);   // left
    EXPECT_EQ(hotspot.HitTest(10, 5, 1), nullptr);     // inside
    EXPECT_EQ(hotspot.HitTest(30, 5, 1), nullptr);
}

TEST(Hotspot, HasNoStyle) {
    Hotspot hotspot;
    // The setters are accepted without effect, so code that styles a mixed selection need not
    // single out hotspots.
    hotspot.SetPenWidth(4);
    hotspot.SetStrokeColor(0x123456);
    EXPECT_EQ(hotspot.GetPenWidth(), 0.0);
    EXPECT_EQ(hotspot.GetStrokeColor(), 0u);
}

} // namespace
} // namespace velmar
