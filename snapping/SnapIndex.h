// The snap points of a drawing in a spatial index: the ends and nodes of paths, the midpoints of
// their segments, the points where segments cross, and the centres of the objects' bounds. The
// index holds copies of the nodes, taken when an object is (re)indexed, so it never reads an
// object that a step has taken out; it is kept up to date from the objects a history step names.
#pragma once

#include "core/Point.h"
#include "core/Rect.h"
#include "core/Types.h"
#include "snapping/SnapKind.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace velmar {

class Document;
class GraphicObject;

struct SnapQuery {
    Point at;
    double radius = 0; // document units
    // Within this distance of each other points count as coinciding and their kind decides.
    double tie = 0;
    const GraphicObject* skip = nullptr; // an object being edited, not snapped to
};

struct SnapHit {
    Point point;
    SnapKind kind = SnapKind::End;
    double distance = 0;
};

// One node of an indexed path, with its part in the snapping.
struct SnapNode {
    Point p;
    u8 role = 0; // SnapNodeRole bits
};

// One indexed object: its layer, the centre of its bounds and, for a path, its nodes.
struct SnapRecord {
    const GraphicObject* object = nullptr;
    const GraphicObject* layer = nullptr;
    Point centre;
    bool hasCentre = false;
    std::vector<SnapNode> nodes;
    std::vector<u32> chunks; // ids of its chunks in the index
};

// A run of a record's nodes (or its centre alone) with the box of everything it may snap to.
struct SnapChunk {
    u32 record = 0;
    u32 begin = 0, end = 0; // nodes; begin == end: the record's centre
    Rect box;
    u64 cell = 0;
};

class SnapIndex {
public:
    // Drops everything; the next Find builds the index from the document.
    void Invalidate() { valid_ = false; }
    bool IsValid() const { return valid_; }
    // Indexes every object of the document anew.
    void Build(Document& document);
    // The objects (and everything below them) were changed, added or taken out: each is dropped
    // and indexed again if it is still in the document.
    void Update(std::span<GraphicObject* const> touched);
    // The best snap point within the query's radius among the objects of visible layers.
    std::optional<SnapHit> Find(Document& document, const SnapQuery& query);

    u32 RecordCount() const { return static_cast<u32>(byObject_.size()); }

private:
    void Add(GraphicObject& leaf, const GraphicObject& layer);
    void Remove(const GraphicObject* object);
    void AddChunk(u32 record, u32 begin, u32 end, const Rect& box);

    bool valid_ = false;
    std::vector<SnapRecord> records_;
    std::vector<u32> freeRecords_;
    std::unordered_map<const GraphicObject*, u32> byObject_;
    std::vector<SnapChunk> chunks_;
    std::vector<u32> freeChunks_;
    std::unordered_map<u64, std::vector<u32>> cells_;
    u64 levels_ = 0; // bit L: some chunk lives in level L
};

// The same answer as SnapIndex::Find, by walking the whole drawing (the reference of the tests).
std::optional<SnapHit> FindSnapByWalking(Document& document, const SnapQuery& query);

} // namespace velmar
