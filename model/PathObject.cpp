// PathObject: building, queries, node selection and the path's own virtual operations.
#include "model/PathObject.h"

#include "core/Style.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

namespace velmar {

namespace {

// The largest gap, in path coordinates, that ClosePath closes by moving the last node instead of
// adding a line.
constexpr double kCloseSnapDistance = 0.25;

double DistanceBetween(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool IsSelectedType(u8 type) {
    return (type & NodeSelected) != 0;
}

} // namespace

// --- building -----------------------------------------------------------------------------

void PathObject::AddNode(double x, double y, u8 type) {
    // points_ and types_ run in parallel, one entry each per node. When the second append fails,
    // the point is taken back so that the counts still agree.
    if (!points_.Append(Point{x, y}))
        return;
    if (!types_.Append(type))
        points_.RemoveAt(points_.Count() - 1);
}

void PathObject::MoveTo(double x, double y) {
    AddNode(x, y, NodeMoveTo);
}

void PathObject::StartSubpath(double x, double y) {
    // A start that nothing was drawn from yet is moved rather than followed by a second one, so
    // repeated calls leave no lone start points.
    if (CountNodes() > 0 && NodeKind(types_.Last()) == NodeMoveTo) {
        points_[CountNodes() - 1] = Point{x, y};
        return;
    }
    MoveTo(x, y);
}

void PathObject::LineTo(double x, double y) {
    AddNode(x, y, NodeLineTo);
}

// A curve takes three nodes of the same kind: two control points, then the anchor. Its starting
// point is the node before them, and code that walks the nodes steps over all three at once.
void PathObject::CurveTo(Point c1, Point c2, Point end) {
    AddNode(c1.x, c1.y, NodeBezier);
    AddNode(c2.x, c2.y, NodeBezier);
    AddNode(end.x, end.y, NodeBezier);
}

void PathObject::ClosePath() {
    if (CountNodes() < 2)
        return;
    u32 last = CountNodes() - 1;
    const int before = SubpathStartBefore(last);
    // The search looks only at nodes before last, so a last node that is itself a start is handled
    // apart. Without any move-to node, node 0 serves as the start.
    const u32 start = NodeKind(types_[last]) == NodeMoveTo ? last : static_cast<u32>(std::max(before, 0));
    const Point startPoint = points_[start];
    // After (0, 0), (10, 0), (10, 10) a line back to (0, 0) is added; had the last node been (0.1,
    // 0), it would be moved onto the start instead. A lone start gets a line to itself, so the
    // flag lands on a separate node.
    if (start == last || DistanceBetween(startPoint, points_[last]) > kCloseSnapDistance) {
        LineTo(startPoint.x, startPoint.y);
        last = CountNodes() - 1;
    } else {
        points_[last] = startPoint;
    }
    types_[last] |= NodeClose;
}

void PathObject::AddLineSegment(Point a, Point b, u32& i1, u32& i2) {
    if (CountNodes() == 0) {
        MoveTo(a);
        LineTo(b);
        i1 = 0;
        i2 = 1;
        return;
    }
    // The segment grows from the endpoint nearest to a or b; the nearer one is replaced by that
    // existing node and only the other is added. With a path (0, 0) to (10, 0), a = (10, 1) and b
    // = (20, 5), a is 1 away from node 1, so b becomes node 2 and i1, i2 are 1 and 2. A tie goes
    // to a.
    double distA = 0.0;
    double distB = 0.0;
    Point ignored;
    const int endA = FindNearestEndpoint(a.x, a.y, distA, ignored);
    const int endB = FindNearestEndpoint(b.x, b.y, distB, ignored);
    const bool atB = distB < distA;
    // The path has nodes here, so neither search returned -1 and the cast keeps the index.
    const u32 e = static_cast<u32>(atB ? endB : endA);
    const Point fresh = atB ? a : b;
    const u8 type = types_[e];
    if (NodeKind(type) == NodeMoveTo && !(type & NodeClose)) {
        // The new point takes over the start; the former start follows as a line-to node.
        if (!points_.Insert(e, fresh))
            return;
        // Inserting the type one place later than the point leaves the move-to type at e, now for
        // the new point, and gives the former start the line-to type.
        if (!types_.Insert(e + 1, NodeLineTo)) {
            points_.RemoveAt(e);
            return;
        }
        i1 = e + 1;
        i2 = e;
        return;
    }
    // Placed right behind e, the node stays ahead of the next move-to and so belongs to the
    // subpath of e.
    InsertNode(e + 1, fresh, NodeLineTo);
    i1 = e;
    i2 = e + 1;
}

void PathObject::AppendNodesOffset(const PathObject& other, double dx, double dy) {
    const u32 count = other.CountNodes(); // taken first: other may be this path
    for (u32 i = 0; i < count; ++i) {
        const Point p = other.points_[i];
        // The whole type byte is copied, so selection and closing flags come along with the kind.
        AddNode(p.x + dx, p.y + dy, other.types_[i]);
    }
}

void PathObject::ClearNodes() {
    points_.Clear();
    types_.Clear();
}

// --- direct node access -------------------------------------------------------------------

void PathObject::SetNode(u32 i, Point p) {
    points_.Set(i, p);
}

void PathObject::SetNodeType(u32 i, u8 type) {
    types_.Set(i, type);
}

void PathObject::InsertNode(u32 i, Point p, u8 type) {
    // An index past the end appends.
    i = std::min(i, CountNodes());
    if (!points_.Insert(i, p))
        return;
    if (!types_.Insert(i, type))
        points_.RemoveAt(i);
}

void PathObject::RemoveNodes(u32 i, u32 count) {
    // The types of the nodes that follow are not adjusted: when a move-to goes but its line-to
    // nodes stay, they continue the subpath before it.
    points_.RemoveRange(i, count);
    types_.RemoveRange(i, count);
}

// --- queries ------------------------------------------------------------------------------

Point PathObject::GetNode(u32 i) const {
    return points_.At(i);
}

u8 PathObject::GetNodeType(u32 i) const {
    return types_.At(i);
}

bool PathObject::GetLastNode(Point& out) const {
    // out is written for an empty path too; only a true result means that it holds a node.
    out = points_.Last();
    return CountNodes() > 0;
}

u32 PathObject::CountSubpaths() const {
    u32 count = 0;
    for (u8 type : types_)
        if (NodeKind(type) == NodeMoveTo)
            ++count;
    return count;
}

// Looks strictly after i and returns the node count when no start follows, so i and the result
// bound a subpath as a half-open range. For move, line, line, move, line the result is 3 from node
// 0 and 5 from node 3.
u32 PathObject::NextSubpathStart(u32 i) const {
    const u32 n = CountNodes();
    for (u32 j = i + 1; j < n; ++j)
        if (NodeKind(types_[j]) == NodeMoveTo)
            return j;
    return n;
}

int PathObject::SubpathStartBefore(u32 i) const {
    // Node i itself is not examined. The test comes before the decrement, so the unsigned index
    // ends the loop at 0 instead of wrapping.
    for (u32 j = std::min(i, CountNodes()); j-- > 0;)
        if (NodeKind(types_[j]) == NodeMoveTo)
            return static_cast<int>(j);
    return -1;
}

// limit is exclusive and also stands for "none found". Control points are examined like other
// nodes here, unlike in NextSelectedNode.
u32 PathObject::FirstUnselectedAfter(u32 i, u32 limit) const {
    for (u32 j = i + 1; j < limit; ++j)
        if (!IsSelectedType(types_.At(j)))
            return j;
    return limit;
}

int PathObject::FirstSelectedNode() const {
    return NextSelectedNode(-1);
}

// Continues after node i, with -1 to begin. i must be a plain node or an anchor, as returned by
// the previous call; from a control point the steps of three would fall out of line with the
// curves. A curve counts by the flag of its anchor alone, so a selected control point is not
// reported.
int PathObject::NextSelectedNode(int i) const {
    const u32 n = CountNodes();
    u32 j = static_cast<u32>(i + 1);
    while (j < n) {
        const u8 kind = NodeKind(types_[j]);
        if (kind == NodeBezier) {
            const u32 anchor = j + 2;
            if (anchor < n && IsSelectedType(types_[anchor]))
                return static_cast<int>(anchor);
            j += 3;
            continue;
        }
        if ((kind == NodeLineTo || kind == NodeMoveTo) && IsSelectedType(types_[j]))
            return static_cast<int>(j);
        ++j;
    }
    return -1;
}

u32 PathObject::CountSelectedNodes() const {
    u32 count = 0;
    for (int i = FirstSelectedNode(); i >= 0; i = NextSelectedNode(i))
        ++count;
    return count;
}

// Gives 1 for a start, 2 for an end and 0 for an inner node or an index out of range. The start is
// tested first, so a subpath of a single node gives 1.
u32 PathObject::EndpointKind(u32 i) const {
    const u32 n = CountNodes();
    if (i >= n)
        return 0;
    if (i == 0)
        return 1;
    if (i == n - 1)
        return 2;
    if (NodeKind(types_[i]) == NodeMoveTo)
        return 1;
    // The last node has returned above, so i + 1 is a valid index.
    if (NodeKind(types_[i + 1]) == NodeMoveTo)
        return 2;
    return 0;
}

// --- node selection -----------------------------------------------------------------------

void PathObject::SelectNode(int i, bool toggle) {
    const u32 n = CountNodes();
    // A negative index means every node, control points included.
    if (i < 0) {
        for (u8& type : types_)
            type = toggle ? (type ^ NodeSelected) : (type | NodeSelected);
        return;
    }
    const u32 index = static_cast<u32>(i);
    if (index >= n)
        return;
    u8& type = types_[index];
    type = toggle ? (type ^ NodeSelected) : (type | NodeSelected);
    // Only a start passes its state on; selecting the closing node leaves the start as it is until
    // SyncClosedSelection runs.
    if (NodeKind(type) != NodeMoveTo)
        return;
    const u32 last = NextSubpathStart(index) - 1;
    if (last == index || !(types_[last] & NodeClose))
        return;
    // The closing node of the subpath follows its start.
    types_[last] = static_cast<u8>((types_[last] & ~NodeSelected) | (type & NodeSelected));
}

void PathObject::ClearNodeMarks(int i) {
    constexpr u8 kMarks = NodeHandles | NodeSelected;
    // A negative index clears the marks of all nodes; one past the end does nothing.
    if (i < 0) {
        for (u8& type : types_)
            type &= static_cast<u8>(~kMarks);
        return;
    }
    if (static_cast<u32>(i) < CountNodes())
        types_[static_cast<u32>(i)] &= static_cast<u8>(~kMarks);
}

void PathObject::DeselectHandles() {
    // Only nodes carrying both flags are changed, and they keep the handle flag; other selected
    // nodes stay selected.
    for (u8& type : types_)
        if ((type & NodeHandles) && (type & NodeSelected))
            type &= static_cast<u8>(~NodeSelected);
}

// Adds to the selection without clearing it first. Nodes on the border count, and control points
// are passed over.
void PathObject::SelectNodesInRect(double x1, double y1, double x2, double y2) {
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const u32 n = CountNodes();
    for (u32 i = 0; i < n; ++i) {
        if (NodeKind(types_[i]) == NodeBezier) {
            i += 2; // the anchor ends the triple
            if (i >= n)
                break;
        }
        const Point p = points_[i];
        if (p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2)
            types_[i] |= NodeSelected;
    }
}

// The start and the closing node of a closed subpath share one position, but MoveSelectedNodes
// moves each by its own flag. Selecting both when either is selected keeps the outline from
// opening at that point.
void PathObject::SyncClosedSelection() {
    const u32 n = CountNodes();
    for (u32 start = 0; start < n; start = NextSubpathStart(start)) {
        if (NodeKind(types_[start]) != NodeMoveTo)
            continue;
        const u32 last = NextSubpathStart(start) - 1;
        if (last == start || !(types_[last] & NodeClose))
            continue;
        if (IsSelectedType(types_[last]) || IsSelectedType(types_[start])) {
            types_[start] |= NodeSelected;
            types_[last] |= NodeSelected;
        }
    }
}

void PathObject::MoveSelectedNodes(double dx, double dy) {
    const u32 n = CountNodes();
    auto move = [&](u32 i) {
        points_[i].x += dx;
        points_[i].y += dy;
    };
    // The first node found with both flags ends the call, so selected anchors stay where they are
    // during a handle drag.
    for (u32 i = 0; i < n; ++i) {
        if ((types_[i] & NodeHandles) && (types_[i] & NodeSelected)) {
            move(i); // a grabbed control handle moves alone
            return;
        }
    }
    for (u32 i = 0; i < n; ++i) {
        const u8 kind = NodeKind(types_[i]);
        if (kind == NodeBezier && i + 2 < n) {
            // The first control point belongs to the anchor before the curve, the second to the
            // anchor that ends it, so the handles keep their offset from their anchor. With a
            // start at 0 and a curve at 1, 2, 3, selecting node 0 moves 0 and 1; selecting node 3
            // moves 2 and 3.
            if (i > 0 && IsSelectedType(types_[i - 1]))
                move(i);
            if (IsSelectedType(types_[i + 2])) {
                move(i + 1);
                move(i + 2);
            }
            i += 2;
            continue;
        }
        if ((kind == NodeLineTo || kind == NodeMoveTo) && IsSelectedType(types_[i]))
            move(i);
    }
}

// Returns -1 and leaves the outputs untouched for an empty path. Otherwise the result may be a
// control point, and of equally near nodes the lowest index wins.
int PathObject::FindNearestNode(double x, double y, double& dist, Point& point, u8& type) const {
    const u32 n = CountNodes();
    if (n == 0)
        return -1;
    const Point target{x, y};
    u32 best = 0;
    double bestDist = DistanceBetween(points_[0], target);
    auto consider = [&](u32 i) {
        const double d = DistanceBetween(points_[i], target);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    };
    for (u32 i = 1; i < n; ++i) {
        if (NodeKind(types_[i]) == NodeBezier) {
            // The flag on the first control point decides for both; without it neither can be
            // found and only the anchor is compared.
            if (types_[i] & NodeHandles) {
                consider(i);
                if (i + 1 < n)
                    consider(i + 1);
            }
            i += 2;
            if (i >= n)
                break;
        }
        consider(i);
    }
    dist = bestDist;
    point = points_[best];
    type = types_[best];
    return static_cast<int>(best);
}

// The candidates are node 0, the node before each later move-to, and the last node. AddLineSegment
// relies on a path with nodes giving a valid index.
int PathObject::FindNearestEndpoint(double x, double y, double& dist, Point& point) const {
    const u32 n = CountNodes();
    if (n == 0)
        return -1;
    const Point target{x, y};
    u32 best = 0;
    double bestDist = DistanceBetween(points_[0], target);
    auto consider = [&](u32 i) {
        const double d = DistanceBetween(points_[i], target);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    };
    for (u32 i = 1; i < n; ++i)
        if (NodeKind(types_[i]) == NodeMoveTo)
            consider(i - 1);
    consider(n - 1);
    dist = bestDist;
    point = points_[best];
    return static_cast<int>(best);
}

// --- virtual operations -------------------------------------------------------------------

GraphicObject* PathObject::Clone() const {
    return new PathObject(*this);
}

void PathObject::SwapContent(GraphicObject& other) {
    // other must be a path, as the cast does not check it. Points and types have to be exchanged
    // together to keep their counts equal.
    GraphicObject::SwapContent(other);
    auto& path = static_cast<PathObject&>(other);
    std::swap(points_, path.points_);
    std::swap(types_, path.types_);
    std::swap(style_, path.style_);
}

bool PathObject::HasSameContent(const GraphicObject& other) const {
    const auto& path = static_cast<const PathObject&>(other);
    const u32 n = points_.Count();
    // The type bytes hold the flags as well, so two paths with equal geometry but different node
    // selection differ. The counts are compared first, which keeps memcmp within both arrays.
    return GraphicObject::HasSameContent(other) && n == path.points_.Count() &&
           types_.Count() == path.types_.Count() && style_ == path.style_ &&
           // Empty arrays have no storage, and memcmp must not be given null.
           (n == 0 || std::memcmp(points_.Data(), path.points_.Data(), n * sizeof(Point)) == 0) &&
           (types_.Count() == 0 || std::memcmp(types_.Data(), path.types_.Data(), types_.Count()) == 0);
}

u64 PathObject::HeldBytes() const {
    // The base share already covers the GraphicObject part, so only the rest of the class is
    // added. The arrays count by capacity, the memory they occupy, rather than by nodes in use.
    return GraphicObject::HeldBytes() + sizeof(PathObject) - sizeof(GraphicObject) +
           u64{points_.Capacity()} * sizeof(Point) + types_.Capacity();
}

const char* PathObject::Describe(String& out) const {
    // Control points count too: a start and one curve give 4.
    return out.Format("Pfad mit %d Knoten", static_cast<int>(CountNodes()));
}

u32 PathObject::GetBounds(Rect& out, bool withPen) {
    const u32 n = CountNodes();
    if (n == 0)
        return 0;
    Rect box{points_[0].x, points_[0].y, points_[0].x, points_[0].y};
    // Control points are included, so the box encloses every curve but can be larger than the
    // drawn outline.
    for (const Point& p : points_)
        box.Include(p.x, p.y);
    if (withPen) {
        // The pen lies half on each side of the line: width 2 on a line from (0, 0) to (10, 0)
        // gives left -1, bottom -1, right 11, top 1.
        const double half = style_.PenWidth / 2;
        box.left -= half;
        box.bottom -= half;
        box.right += half;
        box.top += half;
    }
    out = box;
    return n;
}

void PathObject::Transform(Matrix m) {
    // Moving the control points with the anchors transforms the curves as well; the pen width in
    // style_ stays as it is.
    for (Point& p : points_)
        m.Apply(p.x, p.y);
}

u32 PathObject::Append(GraphicObject* other) {
    if (!other || other->Kind() != ObjectKind::Path)
        return 0;
    // The nodes are copied: other is not changed or destroyed, and this path keeps its own style.
    AppendNodesOffset(*static_cast<PathObject*>(other), 0.0, 0.0);
    return 1;
}

// Copies the nodes from start up to but not including end into a new path that the caller owns;
// null when the object cannot be allocated. This path is not changed, so the callers remove the
// nodes themselves.
PathObject* PathObject::CopySubpath(u32 start, u32 end) const {
    PathObject* piece = new (std::nothrow) PathObject;
    if (!piece)
        return nullptr;
    piece->points_.Reserve(end - start);
    piece->types_.Reserve(end - start);
    for (u32 i = start; i < end; ++i)
        piece->AddNode(points_[i].x, points_[i].y, NodeKind(types_[i]));
    piece->style_ = style_;
    return piece;
}

GraphicObject* PathObject::SplitOff() {
    // The first subpath stays and the second is split off; null when there is no second. With
    // starts at 0, 2 and 5, nodes 2 to 4 leave and the third subpath then starts at 2.
    const u32 start = NextSubpathStart(0);
    if (start >= CountNodes())
        return nullptr;
    const u32 end = NextSubpathStart(start);
    PathObject* piece = CopySubpath(start, end);
    // Nodes go only once their copy exists, so a failed allocation leaves the path whole.
    if (piece)
        RemoveNodes(start, end - start);
    return piece;
}

std::vector<PathObject*> PathObject::SplitOffAll() {
    std::vector<PathObject*> pieces;
    const u32 first = NextSubpathStart(0);
    u32 start = first;
    while (start < CountNodes()) {
        const u32 end = NextSubpathStart(start);
        PathObject* piece = CopySubpath(start, end);
        if (!piece)
            break; // the subpaths not split off stay
        pieces.push_back(piece);
        start = end;
    }
    // One removal after all copies spares shifting the remaining nodes for each piece. start is
    // the first node not copied, so after an early stop just the copied range goes; with a single
    // subpath the count is 0. The caller owns the pieces.
    RemoveNodes(first, start - first);
    return pieces;
}

} // namespace velmar
