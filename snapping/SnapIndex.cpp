// Snap records of the objects, their chunks in a loose grid of several levels, and the search for
// the best snap point near a pointer.
#include "snapping/SnapIndex.h"

#include "model/Document.h"
#include "model/Group.h"
#include "model/PathObject.h"
#include "raster/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace velmar {

// The records and chunks of some objects, their record numbers counted within the part.
struct IndexedPart {
    std::vector<SnapRecord> records;
    std::vector<SnapChunk> chunks;
    u64 levels = 0;
};

namespace {

// Roles of a node in the snapping.
constexpr u8 kRoleAnchor = 1;
constexpr u8 kRoleEnd = 2;      // first or last node of an open subpath
constexpr u8 kRoleLineEnd = 4;  // a straight segment from the node before ends here
constexpr u8 kRoleCurveEnd = 8; // a Bézier segment from three nodes before ends here

constexpr u32 kChunkNodes = 64;
constexpr double kBaseCell = 16.0; // points; level L has cells of kBaseCell·2^L
constexpr int kLevels = 48;
constexpr std::int64_t kCellRange = std::int64_t{1} << 27;
constexpr int kCurvePieces = 16;

u8 Instruction(u8 type) {
    return type & 6;
}

// Appends the path's nodes with their roles to pool.
void AppendNodes(const PathObject& path, std::vector<SnapNode>& pool) {
    const u32 n = path.CountNodes();
    const Point* points = path.Points().Data();
    const u8* types = path.Types().Data();
    const size_t base = pool.size();
    pool.resize(base + n);
    SnapNode* nodes = pool.data() + base;
    u32 start = 0;
    while (start < n) {
        u32 end = start + 1;
        while (end < n && Instruction(types[end]) != 6)
            ++end;
        u32 inCurve = 0;
        nodes[start] = {points[start], kRoleAnchor};
        for (u32 i = start + 1; i < end; ++i) {
            nodes[i].p = points[i];
            if (Instruction(types[i]) != 4) {
                nodes[i].role = kRoleAnchor | kRoleLineEnd;
                inCurve = 0;
            } else if (++inCurve == 3) {
                nodes[i].role = kRoleAnchor | kRoleCurveEnd;
                inCurve = 0;
            } else {
                nodes[i].role = 0;
            }
        }
        if ((types[end - 1] & 1) == 0) {
            nodes[start].role |= kRoleEnd;
            if (nodes[end - 1].role & kRoleAnchor)
                nodes[end - 1].role |= kRoleEnd;
        }
        start = end;
    }
}

bool HasArea(const Rect& r) {
    return r.left <= r.right && r.bottom <= r.top;
}

SnapRecord MakeRecord(GraphicObject& leaf, const GraphicObject& layer) {
    SnapRecord record;
    record.object = &leaf;
    record.layer = &layer;
    Rect bounds = kEmptyBounds;
    leaf.GetBounds(bounds, false);
    record.centre = {(bounds.right - bounds.left) / 2 + bounds.left,
                     (bounds.top - bounds.bottom) / 2 + bounds.bottom};
    record.hasCentre = HasArea(bounds);
    record.bounds = bounds;
    return record;
}

const PathObject* PathOf(const SnapRecord& record) {
    return record.object->Kind() == ObjectKind::Path ? static_cast<const PathObject*>(record.object)
                                                     : nullptr;
}

Rect BoxOf(const SnapNode* nodes, u32 from, u32 to) {
    Rect box = kEmptyBounds;
    for (u32 i = from; i < to; ++i)
        box.Include(nodes[i].p.x, nodes[i].p.y);
    return box;
}

// The box of the chunk that holds the segments ending in [begin, end) reaches back to the
// segment starts, not before the record's first node.
u32 ReachBack(u32 begin, u32 first) {
    return begin >= first + 3 ? begin - 3 : first;
}

// Whether some point of box lies within distance of p (strictly nearer with nearer).
bool BoxWithin(Point p, const Rect& box, double distance, bool nearer = false) {
    // Most boxes a search meets lie beyond the distance along one axis.
    if (p.x < box.left - distance || p.x > box.right + distance || p.y < box.bottom - distance ||
        p.y > box.top + distance)
        return false;
    const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
    const double dy = std::max({box.bottom - p.y, 0.0, p.y - box.top});
    const double squared = dx * dx + dy * dy, limit = distance * distance;
    return nearer ? squared < limit : squared <= limit;
}

// A segment near the pointer: a line from p[0] to p[3], or a Bézier curve through p[0..3].
struct NearSegment {
    Point p[4];
    bool curve = false;
    u32 record = 0;
    u32 end = 0; // the index of its end node
    Rect box;
};

// The best candidate so far: nearer wins; within the same tie bucket the kind decides, then the
// distance and the coordinates, so that the choice does not depend on the order of the offers.
class SnapChoice {
public:
    explicit SnapChoice(const SnapQuery& query) : query_(query) {}

    void Offer(Point p, SnapKind kind) {
        const double dx = p.x - query_.at.x, dy = p.y - query_.at.y;
        const double squared = dx * dx + dy * dy;
        if (!(squared <= query_.radius * query_.radius))
            return;
        const double d = std::sqrt(squared);
        const double bucket = Bucket(d);
        if (best_ && !Better(bucket, kind, d, p))
            return;
        best_ = SnapHit{p, kind, d};
        bestBucket_ = bucket;
    }
    // Intersections at this distance or farther cannot become the best: they need a nearer tie
    // bucket than a better kind, and no farther one than a worse kind.
    double IntersectionReach() const {
        if (!best_)
            return query_.radius;
        if (query_.tie <= 0)
            return best_->distance;
        const double bucket = best_->kind < SnapKind::Intersection ? bestBucket_ : bestBucket_ + 1;
        return std::min(query_.radius, bucket * query_.tie);
    }
    const std::optional<SnapHit>& Best() const { return best_; }

private:
    double Bucket(double d) const { return query_.tie > 0 ? std::floor(d / query_.tie) : d; }
    bool Better(double bucket, SnapKind kind, double d, Point p) const {
        const SnapHit& b = *best_;
        if (bucket != bestBucket_)
            return bucket < bestBucket_;
        if (kind != b.kind)
            return kind < b.kind;
        if (d != b.distance)
            return d < b.distance;
        if (p.x != b.point.x)
            return p.x < b.point.x;
        return p.y < b.point.y;
    }

    const SnapQuery& query_;
    std::optional<SnapHit> best_;
    double bestBucket_ = 0;
};

Point Mid(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

Point CurvePoint(const Point (&p)[4], double t) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
            a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

// The points, midpoints and near segments of nodes [begin, end) of a record.
void OfferNodes(const SnapNode* nodes, u32 recordIndex, u32 begin, u32 end, SnapChoice& choice,
                std::vector<NearSegment>& near, const SnapQuery& query) {
    for (u32 i = begin; i < end; ++i) {
        const SnapNode& node = nodes[i];
        if (!(node.role & kRoleAnchor))
            continue;
        choice.Offer(node.p, (node.role & kRoleEnd) ? SnapKind::End : SnapKind::Node);
        NearSegment segment;
        if (node.role & kRoleLineEnd) {
            segment.p[0] = segment.p[1] = nodes[i - 1].p;
            segment.p[2] = segment.p[3] = node.p;
            choice.Offer(Mid(nodes[i - 1].p, node.p), SnapKind::Midpoint);
        } else if (node.role & kRoleCurveEnd) {
            segment.curve = true;
            for (int k = 0; k < 4; ++k)
                segment.p[k] = nodes[i - 3 + k].p;
            choice.Offer(CurvePoint(segment.p, 0.5), SnapKind::Midpoint);
        } else {
            continue;
        }
        segment.record = recordIndex;
        segment.end = i;
        segment.box = {std::min({segment.p[0].x, segment.p[1].x, segment.p[2].x, segment.p[3].x}),
                       std::max({segment.p[0].y, segment.p[1].y, segment.p[2].y, segment.p[3].y}),
                       std::max({segment.p[0].x, segment.p[1].x, segment.p[2].x, segment.p[3].x}),
                       std::min({segment.p[0].y, segment.p[1].y, segment.p[2].y, segment.p[3].y})};
        if (BoxWithin(query.at, segment.box, query.radius))
            near.push_back(segment);
    }
}

double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// The pieces of a segment: the line itself, or the curve as a polyline.
int Pieces(const NearSegment& s, Point (&out)[kCurvePieces + 1]) {
    if (!s.curve) {
        out[0] = s.p[0];
        out[1] = s.p[3];
        return 1;
    }
    for (int i = 0; i <= kCurvePieces; ++i)
        out[i] = CurvePoint(s.p, static_cast<double>(i) / kCurvePieces);
    return kCurvePieces;
}

void OfferCrossings(const NearSegment& s, const NearSegment& t, SnapChoice& choice) {
    Point a[kCurvePieces + 1], b[kCurvePieces + 1];
    const int na = Pieces(s, a), nb = Pieces(t, b);
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j) {
            const Point r{a[i + 1].x - a[i].x, a[i + 1].y - a[i].y};
            const Point q{b[j + 1].x - b[j].x, b[j + 1].y - b[j].y};
            const double den = Cross(r, q);
            if (den == 0)
                continue;
            const Point w{b[j].x - a[i].x, b[j].y - a[i].y};
            const double u = Cross(w, q) / den, v = Cross(w, r) / den;
            if (u < 0 || u > 1 || v < 0 || v > 1)
                continue;
            choice.Offer({a[i].x + u * r.x, a[i].y + u * r.y}, SnapKind::Intersection);
        }
}

double DistanceToPiece(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// The distance from p to the segment as its crossings are computed: a line, or a curve's polyline.
double DistanceToSegment(Point p, const NearSegment& s) {
    Point pieces[kCurvePieces + 1];
    const int n = Pieces(s, pieces);
    double nearest = INFINITY;
    for (int i = 0; i < n; ++i)
        nearest = std::min(nearest, DistanceToPiece(p, pieces[i], pieces[i + 1]));
    return nearest;
}

bool BoxesMeet(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

bool Before(const NearSegment& s, const NearSegment& t) {
    for (int k = 0; k < 4; ++k) {
        if (s.p[k].x != t.p[k].x)
            return s.p[k].x < t.p[k].x;
        if (s.p[k].y != t.p[k].y)
            return s.p[k].y < t.p[k].y;
    }
    return s.curve < t.curve;
}

// The crossings of the near segments that can still beat the best point.
void OfferIntersections(std::vector<NearSegment>& near, SnapChoice& choice, const SnapQuery& query) {
    const double reach = choice.IntersectionReach();
    std::erase_if(near, [&](const NearSegment& s) {
        return !BoxWithin(query.at, s.box, reach, true) || !(DistanceToSegment(query.at, s) < reach);
    });
    for (size_t i = 0; i < near.size(); ++i)
        for (size_t j = i + 1; j < near.size(); ++j) {
            const NearSegment& s = near[i];
            const NearSegment& t = near[j];
            if (s.record == t.record && s.end == t.end)
                continue;
            // The same pair gives the same point bit for bit, whichever way round it was found.
            if (BoxesMeet(s.box, t.box))
                OfferCrossings(Before(s, t) ? s : t, Before(s, t) ? t : s, choice);
        }
}

// The layer below the document that holds object, when object is in the document's tree.
const GraphicObject* LayerHolding(const GraphicObject& object) {
    const GraphicObject* child = &object;
    for (const GraphicObject* parent = child->GetParent(); parent; parent = parent->GetParent()) {
        if (parent->IndexOf(child) < 0)
            return nullptr;
        if (parent->Kind() == ObjectKind::Document)
            return child;
        child = parent;
    }
    return nullptr;
}

template <class Leaf> void ForEachLeaf(GraphicObject& root, Leaf leaf) {
    std::vector<GraphicObject*> open{&root};
    while (!open.empty()) {
        GraphicObject* object = open.back();
        open.pop_back();
        if (IsContainerKind(object->Kind()))
            for (GraphicObject* child : static_cast<Group*>(object)->Children())
                open.push_back(child);
        else
            leaf(*object);
    }
}

std::vector<const GraphicObject*> VisibleLayers(const Document& document) {
    std::vector<const GraphicObject*> layers;
    for (const GraphicObject* layer : document.Children())
        if (!layer->IsHidden())
            layers.push_back(layer);
    std::sort(layers.begin(), layers.end());
    return layers;
}

int LevelOf(const Rect& box) {
    const double extent = std::max(box.right - box.left, box.top - box.bottom);
    double size = kBaseCell;
    int level = 0;
    while (size < extent && level < kLevels - 1) {
        size *= 2;
        ++level;
    }
    return level;
}

double CellSize(int level) {
    return std::ldexp(kBaseCell, level);
}

std::int64_t CellCoordinate(double v, double size) {
    const double c = std::floor(v / size);
    return static_cast<std::int64_t>(
        std::clamp(c, static_cast<double>(-kCellRange), static_cast<double>(kCellRange - 1)));
}

u64 CellKey(int level, std::int64_t ix, std::int64_t iy) {
    constexpr u64 mask = (u64{1} << 28) - 1;
    return u64(level) << 56 | (u64(ix + kCellRange) & mask) << 28 | (u64(iy + kCellRange) & mask);
}

u64 ObjectKey(const GraphicObject* object) {
    return static_cast<u64>(reinterpret_cast<std::uintptr_t>(object));
}

// Sorts by key, 16 bits at a time from the lowest, skipping the digits all keys share: a build
// sorts every chunk and every object once.
void SortByKey(std::vector<std::pair<u64, u32>>& items) {
    u64 all = ~u64{0}, any = 0;
    for (const auto& item : items) {
        all &= item.first;
        any |= item.first;
    }
    std::vector<std::pair<u64, u32>> other(items.size());
    std::vector<u32> count(1 << 16);
    for (int shift = 0; shift < 64; shift += 16) {
        if ((((all ^ any) >> shift) & 0xFFFF) == 0)
            continue;
        std::fill(count.begin(), count.end(), 0);
        for (const auto& item : items)
            ++count[(item.first >> shift) & 0xFFFF];
        u32 start = 0;
        for (u32& c : count)
            start += std::exchange(c, start);
        for (const auto& item : items)
            other[count[(item.first >> shift) & 0xFFFF]++] = item;
        items.swap(other);
    }
}

void AddChunkTo(IndexedPart& part, u32 record, u32 begin, u32 end, const Rect& box) {
    const int level = LevelOf(box);
    const double size = CellSize(level);
    const u64 cell = CellKey(level, CellCoordinate((box.left + box.right) / 2, size),
                             CellCoordinate((box.bottom + box.top) / 2, size));
    part.chunks.push_back({record, begin, end, box, cell});
    part.levels |= u64{1} << level;
}

void IndexLeaf(GraphicObject& leaf, const GraphicObject& layer, IndexedPart& part) {
    const u32 index = static_cast<u32>(part.records.size());
    part.records.push_back(MakeRecord(leaf, layer));
    const SnapRecord& record = part.records.back();
    const PathObject* path = PathOf(record);
    const u32 n = path ? path->CountNodes() : 0;
    // The first chunk offers the centre too; an object without nodes has only that chunk.
    if (n <= kChunkNodes) {
        if (n > 0 || record.hasCentre)
            AddChunkTo(part, index, 0, n, record.bounds);
        return;
    }
    // A long path in runs that end on anchors, each with the box of its segments.
    std::vector<SnapNode> nodes;
    AppendNodes(*path, nodes);
    for (u32 begin = 0; begin < n;) {
        u32 end = std::min(n, begin + kChunkNodes);
        while (end < n && !(nodes[end - 1].role & kRoleAnchor))
            ++end;
        Rect box = BoxOf(nodes.data(), ReachBack(begin, 0), end);
        if (begin == 0 && record.hasCentre)
            box.Include(record.centre.x, record.centre.y);
        AddChunkTo(part, index, begin, end, box);
        begin = end;
    }
}

} // namespace

void SnapIndex::Build(Document& document) {
    *this = SnapIndex();
    // The paths are indexed on several threads, which only read them; other objects (a text's
    // bounds may build its outline) here, after them.
    std::vector<std::pair<GraphicObject*, const GraphicObject*>> tops;
    for (GraphicObject* layer : document.Children())
        for (GraphicObject* child : static_cast<Group*>(layer)->Children())
            tops.emplace_back(child, layer);
    constexpr size_t kPerPart = 2048;
    const size_t partCount = (tops.size() + kPerPart - 1) / kPerPart;
    std::vector<IndexedPart> parts(partCount);
    std::vector<std::vector<std::pair<GraphicObject*, const GraphicObject*>>> others(partCount);
    raster::WorkerPool::Shared().Run(partCount, raster::WorkerPool::Threads(), [&](size_t p) {
        const size_t end = std::min(tops.size(), (p + 1) * kPerPart);
        for (size_t i = p * kPerPart; i < end; ++i)
            ForEachLeaf(*tops[i].first, [&](GraphicObject& leaf) {
                if (leaf.Kind() == ObjectKind::Path)
                    IndexLeaf(leaf, *tops[i].second, parts[p]);
                else
                    others[p].emplace_back(&leaf, tops[i].second);
            });
    });
    IndexedPart rest;
    for (size_t p = 0; p < partCount; ++p) {
        Append(parts[p], true);
        for (const auto& [leaf, layer] : others[p])
            IndexLeaf(*leaf, *layer, rest);
    }
    Append(rest, true);

    std::vector<std::pair<u64, u32>> cells;
    cells.reserve(chunks_.size());
    for (u32 id = 0; id < chunks_.size(); ++id)
        cells.emplace_back(chunks_[id].cell, id);
    SortByKey(cells);
    // The chunks of a cell lie side by side, in the order of the cells, for the searches.
    std::vector<SnapChunk> sorted;
    sorted.reserve(chunks_.size());
    builtCells_.reserve(cells.size());
    for (const auto& [cell, id] : cells) {
        sorted.push_back(chunks_[id]);
        builtCells_.push_back(cell);
    }
    chunks_ = std::move(sorted);
    // The records too, in the order the chunks first name them, so that a search reads them side
    // by side as well.
    std::vector<u32> renumbered(records_.size(), ~0u);
    std::vector<SnapRecord> ordered;
    ordered.reserve(records_.size());
    for (SnapChunk& chunk : chunks_) {
        u32& to = renumbered[chunk.record];
        if (to == ~0u) {
            to = static_cast<u32>(ordered.size());
            ordered.push_back(records_[chunk.record]);
        }
        chunk.record = to;
    }
    for (u32 i = 0; i < records_.size(); ++i)
        if (renumbered[i] == ~0u) {
            renumbered[i] = static_cast<u32>(ordered.size());
            ordered.push_back(records_[i]);
        }
    records_ = std::move(ordered);
    for (auto& [object, record] : builtObjects_)
        record = renumbered[record];
    SortByKey(builtObjects_);
    valid_ = true;
}

void SnapIndex::Update(std::span<GraphicObject* const> touched) {
    if (!valid_)
        return;
    for (GraphicObject* object : touched)
        if (object)
            ForEachLeaf(*object, [&](GraphicObject& leaf) { Remove(&leaf); });
    for (GraphicObject* object : touched) {
        if (!object || object->Kind() == ObjectKind::Document)
            continue;
        if (const GraphicObject* layer = LayerHolding(*object)) {
            ForEachLeaf(*object, [&](GraphicObject& leaf) {
                Remove(&leaf);
                Add(leaf, *layer);
            });
        }
    }
    // Mostly marks: building anew is cheaper than searching past them.
    if (dead_ > live_ + 1024)
        valid_ = false;
}

void SnapIndex::Add(GraphicObject& leaf, const GraphicObject& layer) {
    IndexedPart part;
    IndexLeaf(leaf, layer, part);
    Append(part, false);
}

void SnapIndex::Append(IndexedPart& part, bool building) {
    const u32 offset = static_cast<u32>(records_.size());
    for (u32 i = 0; i < part.records.size(); ++i) {
        const GraphicObject* object = part.records[i].object;
        if (building)
            builtObjects_.emplace_back(ObjectKey(object), offset + i);
        else
            addedObjects_[object] = offset + i;
    }
    records_.insert(records_.end(), part.records.begin(), part.records.end());
    live_ += static_cast<u32>(part.records.size());
    for (SnapChunk& chunk : part.chunks) {
        chunk.record += offset;
        if (!building)
            addedCells_[chunk.cell].push_back(static_cast<u32>(chunks_.size()));
        chunks_.push_back(chunk);
    }
    levels_ |= part.levels;
}

void SnapIndex::Remove(const GraphicObject* object) {
    u32 index = 0;
    if (const auto added = addedObjects_.find(object); added != addedObjects_.end()) {
        index = added->second;
        addedObjects_.erase(added);
    } else {
        const auto built = std::lower_bound(builtObjects_.begin(), builtObjects_.end(),
                                            std::pair<u64, u32>(ObjectKey(object), 0));
        if (built == builtObjects_.end() || built->first != ObjectKey(object))
            return;
        index = built->second;
    }
    SnapRecord& record = records_[index];
    if (!record.live)
        return;
    record.live = false;
    --live_;
    ++dead_;
}

template <class Visit>
void SnapIndex::ChunksIn(int level, std::int64_t ix, std::int64_t iy, Visit visit) const {
    const u64 cell = CellKey(level, ix, iy);
    for (auto built = std::lower_bound(builtCells_.begin(), builtCells_.end(), cell);
         built != builtCells_.end() && *built == cell; ++built)
        visit(chunks_[static_cast<size_t>(built - builtCells_.begin())]);
    if (const auto added = addedCells_.find(cell); added != addedCells_.end())
        for (u32 id : added->second)
            visit(chunks_[id]);
}

std::optional<SnapHit> SnapIndex::Find(Document& document, const SnapQuery& query) {
    if (!valid_)
        Build(document);
    const std::vector<const GraphicObject*> visible = VisibleLayers(document);
    SnapChoice choice(query);
    std::vector<NearSegment> near;
    const Rect area{query.at.x - query.radius, query.at.y + query.radius, query.at.x + query.radius,
                    query.at.y - query.radius};
    // The nodes of the path last looked at, with their roles.
    std::vector<SnapNode> nodes;
    u32 nodesOf = ~0u;
    auto consider = [&](const SnapChunk& chunk) {
        if (!BoxWithin(query.at, chunk.box, query.radius))
            return;
        const SnapRecord& record = records_[chunk.record];
        if (!record.live || record.object == query.skip ||
            !std::binary_search(visible.begin(), visible.end(), record.layer))
            return;
        if (chunk.begin == 0 && record.hasCentre)
            choice.Offer(record.centre, SnapKind::Centre);
        const PathObject* path = PathOf(record);
        if (!path || chunk.begin == chunk.end)
            return;
        if (nodesOf != chunk.record) {
            nodes.clear();
            AppendNodes(*path, nodes);
            nodesOf = chunk.record;
        }
        OfferNodes(nodes.data(), chunk.record, chunk.begin,
                   std::min<u32>(chunk.end, static_cast<u32>(nodes.size())), choice, near, query);
    };
    for (int level = 0; level < kLevels; ++level) {
        if (!(levels_ >> level & 1))
            continue;
        const double size = CellSize(level);
        // A chunk's box lies within half a cell around the cell of its centre.
        const std::int64_t x0 = CellCoordinate(area.left + size / 2, size) - 1,
                           x1 = CellCoordinate(area.right + size / 2, size);
        const std::int64_t y0 = CellCoordinate(area.bottom + size / 2, size) - 1,
                           y1 = CellCoordinate(area.top + size / 2, size);
        for (std::int64_t ix = x0; ix <= x1; ++ix)
            for (std::int64_t iy = y0; iy <= y1; ++iy)
                ChunksIn(level, ix, iy, consider);
    }
    OfferIntersections(near, choice, query);
    return choice.Best();
}

std::optional<SnapHit> FindSnapByWalking(Document& document, const SnapQuery& query) {
    SnapChoice choice(query);
    std::vector<NearSegment> near;
    std::vector<SnapNode> nodes;
    u32 index = 0;
    for (GraphicObject* layer : document.Children()) {
        if (layer->IsHidden())
            continue;
        ForEachLeaf(*layer, [&](GraphicObject& leaf) {
            if (&leaf == query.skip)
                return;
            const SnapRecord record = MakeRecord(leaf, *layer);
            if (record.hasCentre)
                choice.Offer(record.centre, SnapKind::Centre);
            if (const PathObject* path = PathOf(record)) {
                nodes.clear();
                AppendNodes(*path, nodes);
                OfferNodes(nodes.data(), index, 0, static_cast<u32>(nodes.size()), choice, near, query);
            }
            ++index;
        });
    }
    OfferIntersections(near, choice, query);
    return choice.Best();
}

} // namespace velmar
