// The plane rotation of point lists in isometric space.
#include <gtest/gtest.h>

#include <vector>

#include "transforms/PlaneRotation.h"

namespace velmar {
namespace {

// Bounds left 0, top 50, right 100, bottom 0, centre (50, 25).
Point Rotate(Point p, std::uint8_t plane, std::uint8_t axis1, double angle1, std::uint8_t axis2,
             double angle2, bool foreshorten = false) {
    PlaneRotationParams params;
    // p is this function's own copy: the map overwrites it in place and the result is returned
    // from it.
    params.points = &p;
    params.count = 1;
    params.bounds = Rect{0, 50, 100, 0};
    params.cx = 50;
    params.cy = 25;
    params.plane = plane;
    params.axis1 = axis1;
    params.angle1 = angle1;
    params.axis2 = axis2;
    params.angle2 = angle2;
    params.foreshorten = foreshorten;
    RotatePlanePoints(params);
    return p;
}

TEST(PlaneRotation, WorkedValues) {
    struct Case {
        Point in;
        std::uint8_t plane, axis1;
        double angle1;
        std::uint8_t axis2;
        double angle2;
        bool foreshorten;
        Point out;
    };
    // For (100, 0) without turns, 50 along X gives (43.3, −25) and −25 along Y gives (0, −25);
    // added to the centre (50, 25) that is (93.3, −25). Foreshortening scales the offset by about
    // 0.816, so the same point ends at (85, −16). In ZY the centre is no fixed point, and the two
    // rows with 90° turns show that the order of the axes matters: the same input gives (93, 50)
    // or (50, 75).
    const Case cases[] = {
        {{0, 0}, PlaneXY, AxisX, 0, AxisY, 0, false, {7, 25}},
        {{100, 0}, PlaneXY, AxisX, 0, AxisY, 0, false, {93, -25}},
        {{100, 50}, PlaneXY, AxisX, 0, AxisY, 0, false, {93, 25}},
        {{0, 50}, PlaneXY, AxisX, 0, AxisY, 0, false, {7, 75}},
        {{50, 25}, PlaneXY, AxisX, 0, AxisY, 0, false, {50, 25}},
        {{0, 0}, PlaneZY, AxisX, 0, AxisY, 0, false, {-80, -75}},
        {{100, 0}, PlaneZY, AxisX, 0, AxisY, 0, false, {7, -25}},
        {{50, 25}, PlaneZY, AxisX, 0, AxisY, 0, false, {-37, -25}},
        {{0, 0}, PlaneXY, AxisX, 0, AxisY, 0, true, {15, 25}},
        {{100, 0}, PlaneXY, AxisX, 0, AxisY, 0, true, {85, -16}},
        {{100, 25}, PlaneXY, AxisX, 90, AxisY, 90, false, {93, 50}},
        {{100, 25}, PlaneXY, AxisY, 90, AxisX, 90, false, {50, 75}},
        {{0, 0}, PlaneXY, AxisX, 0.005, AxisY, -0.005, false, {7, 25}}, // below 0.01° adds no turn
    };
    for (const Case& c : cases) {
        const Point out = Rotate(c.in, c.plane, c.axis1, c.angle1, c.axis2, c.angle2, c.foreshorten);
        EXPECT_EQ(out, c.out) << "(" << c.in.x << ", " << c.in.y << ") plane " << int(c.plane) << " → ("
                              << out.x << ", " << out.y << ")";
    }
}

TEST(PlaneRotation, AnEmptyRecordDoesNothing) {
    // No points are set, so the map must return without following the null pointer.
    PlaneRotationParams params;
    RotatePlanePoints(params);
    EXPECT_EQ(params.points, nullptr);
}

TEST(PlaneRotation, AnglesAreReducedKeepingTheirSign) {
    // Whole turns are dropped towards zero, so −370 becomes −10 and not 350; an angle inside one
    // turn stays exact.
    EXPECT_EQ(ReducePlaneAngle(400), 40);
    EXPECT_EQ(ReducePlaneAngle(-370), -10);
    EXPECT_EQ(ReducePlaneAngle(12.5), 12.5);
}

} // namespace
} // namespace velmar
