// Deleting the selected nodes of a path.
#include "nodes/DeleteSelectedNodes.h"

#include "model/PathObject.h"
#include "nodes/NodeLists.h"

#include <algorithm>
#include <vector>

namespace velmar {
namespace {

struct Entry {
    Point point;
    u8 type;
};

// The walk goes from the last node to the first, and every change it makes lies at the node it
// visits or just after it. The nodes before that one stay untouched in the path; the nodes from
// it on are kept here in reverse (the one right after the visited node last), so that each
// removal or change costs a constant instead of moving the rest of the arrays.
class Tail {
public:
    u32 Size() const { return static_cast<u32>(entries_.size()); }
    // k = 0 is the entry right after the visited node.
    Entry& After(u32 k) { return entries_[entries_.size() - 1 - k]; }
    u8 KindAfter(u32 k) const { return k < Size() ? NodeKind(entries_[entries_.size() - 1 - k].type) : 0; }
    void Push(Point point, u8 type) { entries_.push_back({point, type}); }
    void Drop(u32 count) { entries_.resize(entries_.size() - count); }
    void Clear() { entries_.clear(); }
    // From the last entry of the path to the first.
    const std::vector<Entry>& Reversed() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// A selected subpath start: the next node takes over the start.
void DeleteStart(Tail& tail) {
    if (tail.Size() == 0)
        return;
    if (tail.KindAfter(0) != NodeBezier) {
        tail.After(0).type = NodeMoveTo;
        return;
    }
    if (tail.Size() < 3) { // an incomplete triple cannot carry the start
        tail.Clear();
        return;
    }
    Entry& start = tail.After(2);
    start.type = static_cast<u8>((start.type | NodeMoveTo) & ~NodeHandles);
    tail.Drop(2);
}

// The nodes in order, without the move-to entries that start no segment (last, or followed by
// another move-to).
void StoreWithoutEmptySubpaths(PathObject& path, const Tail& tail) {
    std::vector<Entry> kept; // in reverse, as the tail
    for (const Entry& entry : tail.Reversed()) {
        if (NodeKind(entry.type) == NodeMoveTo && (kept.empty() || NodeKind(kept.back().type) == NodeMoveTo))
            continue;
        kept.push_back(entry);
    }
    path.ClearNodes();
    path.Points().Reserve(static_cast<u32>(kept.size()));
    path.Types().Reserve(static_cast<u32>(kept.size()));
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry)
        path.AddNode(entry->point.x, entry->point.y, entry->type);
}

} // namespace

bool DeleteSelectedNodes(PathObject& path) {
    const ByteArray roles = NodeRoles(path);
    const u32 before = path.CountNodes();
    const PointArray& points = path.Points();
    const ByteArray& types = path.Types();
    auto roleOf = [&](u32 j) { return static_cast<NodeRole>(roles[j]); };
    // The nodes before the visited one are never changed, so what the walk asks of them is
    // worked out once: the subpath start below each node, and from each node on the first one
    // that is neither selected nor a control point.
    std::vector<int> startBelow(before);
    for (int j = 0, s = -1; j < static_cast<int>(before); ++j) {
        startBelow[static_cast<u32>(j)] = s;
        if (NodeKind(types[static_cast<u32>(j)]) == NodeMoveTo)
            s = j;
    }
    std::vector<int> firstKept(before + 1, static_cast<int>(before));
    for (u32 j = before; j-- > 0;)
        firstKept[j] = roleOf(j) != NodeRole::ControlPoint && !(types[j] & NodeSelected) ? static_cast<int>(j)
                                                                                         : firstKept[j + 1];
    Tail tail;
    bool changed = false;
    for (int i = static_cast<int>(before) - 1; i >= 0; --i) {
        const u32 at = static_cast<u32>(i);
        const NodeRole role = roleOf(at);
        const u8 type = types[at];
        if (role == NodeRole::ControlPoint) {
            tail.Push(points[at], type);
            continue;
        }
        if (!(type & NodeSelected)) {
            tail.Push(points[at], type);
            if (role == NodeRole::BezierAnchor) {
                tail.Push(points[at - 1], types[at - 1]);
                tail.Push(points[at - 2], types[at - 2]);
                i -= 2;
            }
            continue;
        }
        changed = true;
        // The first node after the subpath start, up to this one, that stays: the closed
        // subpath closes there once the nodes before it are gone.
        const int s = startBelow[at];
        const int u = s < 0 ? i + 1 : std::min(firstKept[static_cast<u32>(s + 1)], i + 1);
        if (role == NodeRole::BezierAnchor) {
            const bool startSelected = s >= 0 && (types[static_cast<u32>(s)] & NodeSelected);
            if ((type & NodeClose) && startSelected && u < i - 4) {
                tail.Push(points[static_cast<u32>(u)], static_cast<u8>(type & ~NodeSelected));
                tail.Push(points[at - 1], types[at - 1]);
                tail.Push(points[at - 2], types[at - 2]);
            } else if (tail.KindAfter(0) == NodeBezier) {
                tail.Drop(1); // the curves merge into one
                tail.Push(points[at - 2], types[at - 2]);
            }
            i -= 2;
        } else if (NodeKind(type) == NodeMoveTo) {
            DeleteStart(tail);
        } else if ((type & NodeClose) && s >= 0 && u < i - 2) {
            tail.Push(points[static_cast<u32>(u)], static_cast<u8>(type & ~NodeSelected));
        }
    }
    StoreWithoutEmptySubpaths(path, tail);
    return changed || path.CountNodes() != before;
}

} // namespace velmar
