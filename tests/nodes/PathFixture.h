// Small helpers for the node operation tests: paths written as node lists, and their node kinds
// read back as short words.
#pragma once

#include "model/PathObject.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace velmar::test {

struct NodeSpec {
    double x, y;
    u8 type;
};

inline void FillPath(PathObject& path, std::initializer_list<NodeSpec> nodes) {
    path.ClearNodes();
    for (const NodeSpec& n : nodes)
        path.AddNode(n.x, n.y, n.type);
}

// One word per entry: M, L or B for the kind, then c for the close bit, h for shown handles and s
// for the selected bit; e.g. "M L Bh B Bcs".
inline std::string Kinds(const PathObject& path) {
    std::string out;
    for (u32 i = 0; i < path.CountNodes(); ++i) {
        const u8 type = path.GetNodeType(i);
        if (i > 0)
            out += ' ';
        switch (NodeKind(type)) {
        case NodeMoveTo:
            out += 'M';
            break;
        case NodeLineTo:
            out += 'L';
            break;
        case NodeBezier:
            out += 'B';
            break;
        default:
            out += '?';
        }
        if (type & NodeClose)
            out += 'c';
        if (type & NodeHandles)
            out += 'h';
        if (type & NodeSelected)
            out += 's';
    }
    return out;
}

inline std::vector<Point> PointsOf(const PathObject& path) {
    std::vector<Point> points;
    for (u32 i = 0; i < path.CountNodes(); ++i)
        points.push_back(path.GetNode(i));
    return points;
}

inline void ExpectPoints(const PathObject& path, const std::vector<Point>& expected, double eps = 1e-9) {
    ASSERT_EQ(path.CountNodes(), expected.size()) << Kinds(path);
    for (u32 i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(path.GetNode(i).x, expected[i].x, eps) << "entry " << i;
        EXPECT_NEAR(path.GetNode(i).y, expected[i].y, eps) << "entry " << i;
    }
}

constexpr u8 M = NodeMoveTo;
constexpr u8 L = NodeLineTo;
constexpr u8 B = NodeBezier;
constexpr u8 S = NodeSelected;
constexpr u8 C = NodeClose;

} // namespace velmar::test
