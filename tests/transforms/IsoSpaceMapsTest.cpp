// Paths run the cylinder and plane maps on all their points; groups pass the record on.
#include <gtest/gtest.h>

#include "model/Group.h"
#include "model/PathObject.h"
#include "transforms/CylinderWrap.h"
#include "transforms/ObjectIsoSpaceMaps.h"
#include "transforms/PlaneRotation.h"

namespace velmar {
namespace {

// Applies one parameter record to a group of two paths and another to a single path, and checks
// the nodes changed in place. The caller sets bounds, and a centre for the rotation, but no
// points: the path fills in its own nodes, which is why count reads 3 after the wrap.
TEST(IsoSpaceMaps, GroupPassesTheRecordToEveryPathControlPointsIncluded) {
    auto* line = new PathObject();
    line->MoveTo(0, 0);
    line->LineTo(100, 0);
    auto* curve = new PathObject();
    curve->MoveTo(0, 50);
    curve->CurveTo({30, 50}, {70, 0}, {100, 50});
    Group group;
    group.Insert(line, nullptr, false, 0, -1, 0);
    group.Insert(curve, nullptr, false, 0, -1, 0);

    PlaneRotationParams params;
    // Left, top, right, bottom with y upwards, so top 50 is above bottom 0; the centre below is
    // the middle of this box.
    params.bounds = Rect{0, 50, 100, 0};
    params.cx = 50;
    params.cy = 25;
    RotateInPlane(group, params);
    EXPECT_EQ(line->GetNode(0), (Point{7, 25}));
    EXPECT_EQ(line->GetNode(1), (Point{93, -25}));
    EXPECT_EQ(curve->GetNode(0), (Point{7, 75}));
    EXPECT_EQ(curve->GetNode(3), (Point{93, 25}));
    EXPECT_EQ(NodeKind(curve->GetNodeType(1)), NodeBezier); // types stay
}

TEST(IsoSpaceMaps, PathWrapsItsOwnPoints) {
    PathObject path;
    path.MoveTo(-50, 0);
    path.LineTo(0, 0);
    path.LineTo(50, 0);
    CylinderWrapParams params;
    params.bounds = Rect{-50, 0, 50, 0};
    WrapAroundCylinder(path, params);
    EXPECT_EQ(path.GetNode(0), (Point{-14, 8}));
    EXPECT_EQ(path.GetNode(1), (Point{14, -8}));
    EXPECT_EQ(path.GetNode(2), (Point{-14, 8}));
    EXPECT_EQ(params.count, 3u);
}

} // namespace
} // namespace velmar
