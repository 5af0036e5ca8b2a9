// The node deletion and the split, each against its rules carried out one node at a time on the
// path itself, on random paths with random selections.
#include "nodes/DeleteSelectedNodes.h"
#include "nodes/NodeLists.h"
#include "nodes/SplitAtSelectedNodes.h"

#include "PathFixture.h"

#include <random>

namespace velmar {
namespace {

using namespace test;

namespace reference {

// The first node after s, below limit, that is not selected: the node that starts the subpath once
// the selected ones before it are gone. Control points are stepped over, so a closed curve closes
// on an anchor.
int FirstUnselectedNodeAfter(const PathObject& path, const ByteArray& roles, int s, int limit) {
    for (int j = s + 1; j < limit; ++j) {
        if (static_cast<NodeRole>(roles[static_cast<u32>(j)]) == NodeRole::ControlPoint)
            continue;
        if (!(path.GetNodeType(static_cast<u32>(j)) & NodeSelected))
            return j;
    }
    return limit;
}

// A selected subpath start: the next node takes over the start.
void DeleteStart(PathObject& path, u32 i) {
    const u32 n = path.CountNodes();
    if (i + 1 >= n) {
        path.RemoveNodes(i, 1);
        return;
    }
    if (NodeKind(path.GetNodeType(i + 1)) != NodeBezier) {
        path.SetNodeType(i + 1, NodeMoveTo);
        path.RemoveNodes(i, 1);
        return;
    }
    if (i + 3 >= n) { // an incomplete triple cannot carry the start
        path.RemoveNodes(i, n - i);
        return;
    }
    path.SetNodeType(i + 3, (path.GetNodeType(i + 3) | NodeMoveTo) & ~NodeHandles);
    path.RemoveNodes(i, 3);
}

// Move-to entries that start no segment (last, or followed by another move-to).
void RemoveEmptySubpaths(PathObject& path) {
    for (u32 i = path.CountNodes(); i-- > 0;) {
        if (NodeKind(path.GetNodeType(i)) != NodeMoveTo)
            continue;
        if (i + 1 >= path.CountNodes() || NodeKind(path.GetNodeType(i + 1)) == NodeMoveTo)
            path.RemoveNodes(i, 1);
    }
}

bool ReferenceDelete(PathObject& path) {
    const ByteArray roles = NodeRoles(path);
    const u32 before = path.CountNodes();
    bool changed = false;
    // Backwards, so the entries still to be visited keep their indexes.
    for (int i = static_cast<int>(before) - 1; i >= 0; --i) {
        const u32 at = static_cast<u32>(i);
        const NodeRole role = static_cast<NodeRole>(roles[at]);
        if (role == NodeRole::ControlPoint)
            continue;
        const u8 type = path.GetNodeType(at);
        if (!(type & NodeSelected)) {
            if (role == NodeRole::BezierAnchor)
                i -= 2;
            continue;
        }
        changed = true;
        const int s = path.SubpathStartBefore(at);
        const int u = s < 0 ? i + 1 : FirstUnselectedNodeAfter(path, roles, s, i + 1);
        if (role == NodeRole::BezierAnchor) {
            const bool startSelected = s >= 0 && (path.GetNodeType(static_cast<u32>(s)) & NodeSelected);
            if ((type & NodeClose) && startSelected && u < i - 4) {
                path.SetNode(at, path.GetNode(static_cast<u32>(u)));
                path.SetNodeType(at, type & ~NodeSelected);
            } else if (NodeKind(path.GetNodeType(at + 1)) == NodeBezier) {
                path.RemoveNodes(at - 1, 3); // the curves merge into one
            } else {
                path.RemoveNodes(at - 2, 3);
            }
            i -= 2;
        } else if (NodeKind(type) == NodeMoveTo) {
            DeleteStart(path, at);
        } else if ((type & NodeClose) && s >= 0 && u < i - 2) {
            // The closed subpath now closes at u, which starts it once the nodes before u are gone.
            path.SetNode(at, path.GetNode(static_cast<u32>(u)));
            path.SetNodeType(at, type & ~NodeSelected);
        } else {
            path.RemoveNodes(at, 1);
        }
    }
    RemoveEmptySubpaths(path);
    return changed || path.CountNodes() != before;
}

bool ReferenceSplit(PathObject& path) {
    bool changed = false;
    const u32 n = path.CountNodes();
    for (u32 i = 0; i < n; ++i) {
        const u8 type = path.GetNodeType(i);
        if (type & NodeClose) {
            path.SetNodeType(i, type & ~NodeClose);
            changed = true;
        }
    }
    const ByteArray roles = NodeRoles(path);
    // Backwards, so the inserted starts do not move the nodes still to be visited.
    for (u32 i = n; i-- > 0;) {
        const NodeRole role = static_cast<NodeRole>(roles[i]);
        const bool splittable = (role == NodeRole::Node && NodeKind(path.GetNodeType(i)) == NodeLineTo) ||
                                role == NodeRole::BezierAnchor;
        if (!splittable || !(path.GetNodeType(i) & NodeSelected))
            continue;
        if (i + 1 >= path.CountNodes() || NodeKind(path.GetNodeType(i + 1)) == NodeMoveTo)
            continue;
        path.InsertNode(i + 1, path.GetNode(i), NodeMoveTo);
        changed = true;
    }
    return changed;
}

} // namespace reference

// Subpaths of lines and curves, some closed, with an incomplete triple now and then at the end,
// shown handles and selected nodes and control points.
void RandomPath(PathObject& path, std::mt19937& random) {
    path.ClearNodes();
    const int subpaths = 1 + static_cast<int>(random() % 3);
    for (int s = 0; s < subpaths; ++s) {
        auto mark = [&] { return static_cast<u8>((random() % 3 == 0 ? NodeSelected : 0)); };
        path.AddNode(s * 10, 0, NodeMoveTo | mark());
        const int segments = static_cast<int>(random() % 5);
        for (int k = 0; k < segments; ++k) {
            const double x = s * 10 + k + 1;
            if (random() % 2) {
                path.AddNode(x, 1, NodeBezier | (random() % 4 == 0 ? NodeHandles : 0) | mark());
                path.AddNode(x, 2, NodeBezier);
                path.AddNode(x, 3, NodeBezier | mark());
            } else {
                path.AddNode(x, 0, NodeLineTo | mark());
            }
        }
        if (random() % 3 == 0)
            path.SetNodeType(path.CountNodes() - 1, path.GetNodeType(path.CountNodes() - 1) | NodeClose);
    }
    if (random() % 8 == 0)
        path.AddNode(99, 9, NodeBezier | NodeSelected);
}

TEST(NodeOperationsInOnePass, DeleteAndSplitMatchTheOneNodeAtATimeRules) {
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        PathObject path;
        RandomPath(path, random);
        SCOPED_TRACE(Kinds(path));
        PathObject expected;
        expected.AppendNodesOffset(path, 0, 0);
        PathObject actual;
        actual.AppendNodesOffset(path, 0, 0);
        if (round % 2) {
            EXPECT_EQ(DeleteSelectedNodes(actual), reference::ReferenceDelete(expected));
        } else {
            EXPECT_EQ(SplitAtSelectedNodes(actual), reference::ReferenceSplit(expected));
        }
        EXPECT_EQ(Kinds(actual), Kinds(expected));
        EXPECT_EQ(PointsOf(actual), PointsOf(expected));
    }
}

} // namespace
} // namespace velmar
