// Group: a container that owns its children (index 0 drawn first) and acts as one object.
#pragma once

#include "core/PointerArray.h"
#include "model/GraphicObject.h"

#include <vector>

namespace velmar {

// The deepest nesting of groups that a drawing file keeps (a group directly in a layer is at 1);
// the reader dissolves deeper levels, so no command nests deeper.
constexpr int kMaxGroupNesting = 256;

class Group : public GraphicObject {
public:
    Group() = default;
    // Destroys every child, last to first.
    ~Group() override;

    // Puts obj into the tree: into the container with id parentId at index when both parentId
    // and id are given and id is free, else appended to this group with a new id (id 0) or id.
    void Insert(GraphicObject* obj, Document* doc, bool select, u32 parentId, int index, u32 id);
    // Takes obj out of the direct children without destroying it; returns obj.
    GraphicObject* Detach(GraphicObject* obj);
    // Puts replacement in the place of the direct child and attaches it with doc, keeping its id
    // or drawing a new one; the child goes as with RemoveChild, but the selection is left alone.
    // False when child is not listed.
    bool ReplaceChild(GraphicObject* child, GraphicObject* replacement, Document* doc);
    // Removes and destroys, in one pass, every direct child for which doomed answers true, last
    // first. Unlike RemoveChild it leaves the selection alone: the caller has taken them out.
    template <typename Predicate> u32 DestroyChildrenIf(Predicate doomed) {
        const std::vector<GraphicObject*> gone = TakeChildrenIf(doomed);
        for (auto child = gone.rbegin(); child != gone.rend(); ++child)
            Discard(*child);
        return static_cast<u32>(gone.size());
    }
    // Takes out, in one pass, every direct child for which taken answers true, and returns them
    // in their order, neither destroyed nor detached (for moving them elsewhere in one go).
    template <typename Predicate> std::vector<GraphicObject*> TakeChildrenIf(Predicate taken) {
        std::vector<GraphicObject*> out;
        u32 kept = 0;
        const u32 n = children_.Count();
        for (u32 i = 0; i < n; ++i) {
            GraphicObject* child = children_[i];
            if (taken(child)) {
                out.push_back(child);
            } else {
                children_[kept] = child;
                child->indexInParent_ = kept++;
            }
        }
        children_.Truncate(kept);
        return out;
    }

    u32 ChildCount() const { return children_.Count(); }
    // Null beyond the count.
    GraphicObject* ChildAt(u32 i) const { return children_.At(i); }
    const PointerArray& Children() const { return children_; }

    const char* Describe(String& out) const override;
    void SetSelected(bool on) override;
    int IndexOf(const GraphicObject* child) const override;
    u32 CountObjects() const override;
    ObjectKind Kind() const override { return ObjectKind::Group; }
    u32 GetBounds(Rect& out, bool withPen) override;
    GraphicObject* FindByName(const char* name, bool includeHidden) override;
    GraphicObject* FindById(u32 id, bool includeHidden) override;
    u32 RemoveChild(GraphicObject* child, bool includeHidden) override;
    GraphicObject* HitTest(double x, double y, double tolerance) override;
    void Transform(Matrix m) override;
    GraphicObject* Clone() const override;
    u64 HeldBytes() const override;

    // Destroys a child already taken out of the list, or hands it to the history while a step
    // records (undo puts the same object back). Every removal of a tree object ends here.
    void Discard(GraphicObject* child);

    // Replaces count children from start on with the n objects of with (parents set to this
    // group); the children taken out are neither destroyed nor detached. For the history, and
    // for moving objects that keep their ids into this group.
    void SpliceChildren(u32 start, u32 count, GraphicObject* const* with, u32 n);

protected:
    // Copies the own content, without the children (Clone).
    Group(const Group& other);

    // Children's answers to SelectInRect or-ed (layers and the document).
    u32 SelectChildrenInRect(PointerArray& selection, Rect r, u32 mode);
    // The first child hit, topmost first, as the child answers it (layers).
    GraphicObject* HitChildren(double x, double y, double tolerance);
    // Inserts at index, or appends when index is negative or not below the count.
    void InsertChildAt(GraphicObject* obj, int index);
    // Destroys every child, last to first, and releases the array.
    void DestroyChildren();
    // Exchanges the children of the two groups, each now a child of its new parent. Allocates
    // nothing, so it cannot fail half-way.
    void SwapChildren(Group& other) noexcept;

private:
    // Gives the children from index on their positions again after an insertion or removal.
    void Renumber(u32 from);

    PointerArray children_;
};

} // namespace velmar
