// Joining two subpath ends of a path, with a line or at the meeting point of the end segments.
#include "nodes/JoinNodes.h"

#include "model/PathObject.h"
#include "nodes/IntersectEndSegments.h"
#include "nodes/NodeLists.h"

#include <cmath>
#include <utility>

namespace velmar {
namespace {

constexpr double kSamePoint = 0.001;

// Where the two subpaths were joined: the end node that now precedes the joining segment, or, for
// the start and end of one subpath, that the subpath is to be closed.
struct Joint {
    bool joined = false;
    bool closing = false;
    u32 end = 0;
};

u8 SelectedBit(const PathObject& path, u32 i) {
    return path.GetNodeType(i) & NodeSelected;
}

// Makes node i the line-to that joins it to the node before it, with the given selected bit.
void MakeJoiningLine(PathObject& path, u32 i, u8 selected) {
    path.SetNodeType(i, NodeLineTo | selected);
}

// Brings the two subpaths together (a < b) and says where they meet.
Joint Join(PathObject& path, u32 a, u32 b) {
    const bool aStart = NodeKind(path.GetNodeType(a)) == NodeMoveTo;
    const bool bStart = NodeKind(path.GetNodeType(b)) == NodeMoveTo;
    const u32 n = path.CountNodes();

    if (!aStart && bStart) {
        if (b == a + 1) {
            path.SetNodeType(a, path.GetNodeType(a) & ~NodeClose);
            MakeJoiningLine(path, b, SelectedBit(path, b));
        } else {
            const NodeRun run = ExtractSubpath(path, b, n, true);
            InsertNodes(path, a + 1, run);
            MakeJoiningLine(path, a + 1, SelectedBit(path, a));
        }
        return {true, false, a};
    }
    if (!aStart && !bStart) {
        const int start = path.SubpathStartBefore(b);
        if (start <= static_cast<int>(a))
            return {}; // no subpath start between the two ends
        NodeRun run = ExtractSubpath(path, static_cast<u32>(start), n, true);
        ReverseNodes(run);
        InsertNodes(path, a + 1, run);
        MakeJoiningLine(path, a + 1, SelectedBit(path, a));
        return {true, false, a};
    }
    if (aStart && bStart) {
        NodeRun run = ExtractSubpath(path, b, n, true);
        ReverseNodes(run);
        const u32 k = run.Count();
        InsertNodes(path, a, run);
        const u8 selected = SelectedBit(path, a + k);
        MakeJoiningLine(path, a + k, selected);
        path.SetNodeType(a + k - 1, path.GetNodeType(a + k - 1) | selected);
        return {true, false, a + k - 1};
    }
    // a starts a subpath, b ends one.
    if (b < path.NextSubpathStart(a))
        return {true, true, b};
    const NodeRun run = ExtractSubpath(path, a, n, true);
    const u32 k = run.Count();
    InsertNodes(path, b - k + 1, run);
    MakeJoiningLine(path, b - k + 1, SelectedBit(path, b - k));
    return {true, false, b - k};
}

// Puts the two indexes in order; false when they cannot be joined at all.
bool Order(const PathObject& path, u32& a, u32& b) {
    if (a > b)
        std::swap(a, b);
    return a != b && path.EndpointKind(a) != 0 && path.EndpointKind(b) != 0;
}

} // namespace

bool JoinWithLine(PathObject& path, u32 a, u32 b) {
    if (!Order(path, a, b))
        return false;
    const Joint joint = Join(path, a, b);
    if (!joint.joined)
        return false;
    if (!joint.closing)
        return true;
    const Point pa = path.GetNode(a);
    const Point pb = path.GetNode(b);
    if (std::fabs(pa.x - pb.x) < kSamePoint && std::fabs(pa.y - pb.y) < kSamePoint) {
        path.SetNode(b, pa);
        path.SetNodeType(b, path.GetNodeType(b) | NodeClose);
    } else {
        path.InsertNode(b + 1, pa, NodeLineTo | NodeClose);
    }
    return true;
}

bool JoinAtIntersection(PathObject& path, u32 a, u32 b) {
    if (!Order(path, a, b))
        return false;
    const Joint joint = Join(path, a, b);
    if (!joint.joined)
        return false;
    if (joint.closing) {
        path.SetNodeType(b, path.GetNodeType(b) | NodeClose);
        IntersectEndSegments(path, b, a);
    } else {
        IntersectEndSegments(path, joint.end, joint.end + 1);
    }
    return true;
}

} // namespace velmar
