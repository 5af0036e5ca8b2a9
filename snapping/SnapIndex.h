// The snap points of a drawing in a spatial index: the ends and nodes of paths, the midpoints of
// their segments, the points where segments cross, and the centres of the objects' bounds. It
// holds the objects' boxes and reads their nodes when a search comes near, so every object in it
// must live: it is kept up to date from the objects each history step names, and dropped whenever
// the history tells it that the drawing was replaced or an object destroyed outside a step.
#pragma once

#include "core/Point.h"
#include "core/Rect.h"
#include "core/Types.h"
#include "snapping/SnapKind.h"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace velmar {

class Document;
class GraphicObject;
struct IndexedPart;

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
    u8 role = 0;
};

// One indexed object: its layer and its bounds with their centre.
struct SnapRecord {
    const GraphicObject* object = nullptr;
    const GraphicObject* layer = nullptr;
    Rect bounds;
    Point centre;
    bool hasCentre = false;
    bool live = true;
};

// A run of a path's nodes with the box of everything it may snap to; the record's first chunk
// offers its centre too (an object without nodes has that chunk alone, with no nodes).
struct SnapChunk {
    u32 record = 0;
    u32 begin = 0, end = 0; // node indexes of the path
    Rect box;
    u64 cell = 0;
};

// The index keeps what Build made in sorted lists and what came later in hash maps beside them;
// a record taken out is only marked, and the next Find builds anew once they outnumber the rest.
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

    u32 RecordCount() const { return live_; }

private:
    void Add(GraphicObject& leaf, const GraphicObject& layer);
    // Takes the records and chunks of part in, as built (sorted by Build) or added later.
    void Append(IndexedPart& part, bool building);
    void Remove(const GraphicObject* object);
    template <class Visit> void ChunksIn(int level, std::int64_t ix, std::int64_t iy, Visit visit) const;

    bool valid_ = false;
    std::vector<SnapRecord> records_;
    std::vector<SnapChunk> chunks_;
    std::vector<u64> builtCells_; // the cell of each chunk Build made, sorted, as are those chunks
    std::vector<std::pair<u64, u32>> builtObjects_;              // (object's address, record), sorted
    std::unordered_map<u64, std::vector<u32>> addedCells_;       // chunks added since
    std::unordered_map<const GraphicObject*, u32> addedObjects_; // records added since
    u32 live_ = 0, dead_ = 0;
    u64 levels_ = 0; // bit L: some chunk lives in level L
};

// The same answer as SnapIndex::Find, by walking the whole drawing (the reference of the tests).
std::optional<SnapHit> FindSnapByWalking(Document& document, const SnapQuery& query);

} // namespace velmar
