// PathObject: subpaths of straight and cubic Bézier segments with one stroke and one fill style.
// Points and node-type bytes are two parallel arrays of equal count; coordinates in points, y up.
#pragma once

#include "core/Point.h"
#include "core/PointerArray.h"
#include "model/GraphicObject.h"

#include <vector>

namespace velmar {

// Node-type byte. The low three bits are the poly-draw point types and go to renderers unchanged.
constexpr u8 NodeClose = 0x01;    // on the last node of a closed subpath
constexpr u8 NodeLineTo = 0x02;   // a straight segment from the previous point ends here
constexpr u8 NodeBezier = 0x04;   // three in a row: control point, control point, end point
constexpr u8 NodeMoveTo = 0x06;   // starts a subpath
constexpr u8 NodeKindMask = 0x06; // bits 1-2: the kind
constexpr u8 NodeHandles = 0x40;  // handles of this Bézier segment shown (on its first control point)
constexpr u8 NodeSelected = 0x80; // anchor selected, or control handle grabbed

constexpr u8 NodeKind(u8 type) {
    return type & NodeKindMask;
}

// True when no point within tolerance of anything inside box (the box of a path's nodes and
// control points) can be target: a hit test of such a path need not walk it.
bool BoxCannotHit(const Rect& box, Point target, double tolerance);

class PathObject : public GraphicObject {
public:
    PathObject() = default;

    // Building.
    void AddNode(double x, double y, u8 type);
    void MoveTo(double x, double y);
    // Like MoveTo, but replaces the point of a move-to that is already last.
    void StartSubpath(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(Point c1, Point c2, Point end);
    void MoveTo(Point p) { MoveTo(p.x, p.y); }
    void StartSubpath(Point p) { StartSubpath(p.x, p.y); }
    void LineTo(Point p) { LineTo(p.x, p.y); }
    // Closes the last subpath: snaps an end within 0.25 onto the start, else adds a closing line.
    void ClosePath();
    // Adds a straight segment a-b at the path end nearest to it (path tool); i1 and i2 receive
    // the indexes of the attached node and of the new node.
    void AddLineSegment(Point a, Point b, u32& i1, u32& i2);
    // Appends every node of other moved by (dx, dy), type bytes unchanged.
    void AppendNodesOffset(const PathObject& other, double dx, double dy);
    // Empties both arrays; the style stays.
    void ClearNodes();

    // Direct node access for the node editing operations and the writers.
    u32 CountNodes() const { return points_.Count(); }
    const PointArray& Points() const { return points_; }
    const ByteArray& Types() const { return types_; }
    PointArray& Points() { return points_; }
    ByteArray& Types() { return types_; }
    void SetNode(u32 i, Point p);
    void SetNodeType(u32 i, u8 type);
    // Inserts before index i (appends when i is the count).
    void InsertNode(u32 i, Point p, u8 type);
    // Removes count entries from index i on (clipped to the end).
    void RemoveNodes(u32 i, u32 count);

    // Queries. Out-of-range indexes read as (0, 0) and type 0.
    Point GetNode(u32 i) const;
    u8 GetNodeType(u32 i) const;
    bool GetLastNode(Point& out) const;
    u32 CountSubpaths() const;
    // The first index after i that is a move-to, else the count.
    u32 NextSubpathStart(u32 i) const;
    // The nearest index below i that is a move-to, else -1.
    int SubpathStartBefore(u32 i) const;
    // The first index in i+1 .. limit-1 whose selected bit is clear, else limit.
    u32 FirstUnselectedAfter(u32 i, u32 limit) const;
    // Selected anchors walking forwards (control points stepped over); -1 when none is left.
    int FirstSelectedNode() const;
    int NextSelectedNode(int i) const;
    u32 CountSelectedNodes() const;
    // 1 for a subpath start, 2 for a subpath end, 0 otherwise or out of range.
    u32 EndpointKind(u32 i) const;

    // Node selection (node tool). i = -1 means every node.
    void SelectNode(int i, bool toggle);
    void ClearNodeMarks(int i);
    void DeselectHandles();
    void SelectNodesInRect(double x1, double y1, double x2, double y2);
    void SyncClosedSelection();
    void MoveSelectedNodes(double dx, double dy);
    // Nearest anchor (and shown control points); -1 for an empty path.
    int FindNearestNode(double x, double y, double& dist, Point& point, u8& type) const;
    // Nearest of node 0, the end of every subpath and the last node; -1 for an empty path.
    int FindNearestEndpoint(double x, double y, double& dist, Point& point) const;

    // Virtual operations.
    const char* Describe(String& out) const override;
    ObjectKind Kind() const override { return ObjectKind::Path; }
    u32 GetBounds(Rect& out, bool withPen) override;
    GraphicObject* HitTest(double x, double y, double tolerance) override;
    void Transform(Matrix m) override;
    const Style* GetStyle() const override { return &style_; }
    Style* GetStyle() override { return &style_; }
    u32 Append(GraphicObject* other) override;
    GraphicObject* SplitOff() override;
    GraphicObject* Clone() const override;
    void SwapContent(GraphicObject& other) override;
    bool HasSameContent(const GraphicObject& other) const override;
    u64 HeldBytes() const override;
    // What SplitOff gives until it gives none, in that order, in one pass over the nodes.
    std::vector<PathObject*> SplitOffAll();

    // The raw style words (colour and switch).
    u32 GetStrokeWord() const { return style_.StrokeWord(); }
    u32 GetFillWord() const { return style_.FillWord(); }

private:
    // A new path of the nodes start..end-1 (their kinds only) in this path's style; null when
    // memory runs out.
    PathObject* CopySubpath(u32 start, u32 end) const;

    PointArray points_;
    ByteArray types_;
    Style style_;
};

} // namespace velmar
