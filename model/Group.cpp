// Group: ownership of the children, insertion into the tree and the container operations.
#include "model/Group.h"

#include "model/Document.h"
#include "model/Selection.h"

#include <utility>

#include <algorithm>

namespace velmar {

// Keeps an ordered list of owned children in which each child also stores its parent and its
// position, so a child is located without a search. Code that changes the list therefore has to
// keep those two fields in step with it, through Renumber or by hand. Insert picks the container,
// places the object and attaches it. RemoveChild and ReplaceChild first take the child out of the
// list, then pass it to Discard, which leaves it to a recording history step or deletes it.
// Searches and hit tests run from the last child to the first, so what is drawn on top answers
// first.
Group::Group(const Group& other) : GraphicObject(other) {}

Group::~Group() {
    DestroyChildren();
}

GraphicObject* Group::Clone() const {
    return new Group(*this);
}

// Adds only what a Group holds beyond its base part. The array counts by capacity, so reserved but
// empty slots are included.
u64 Group::HeldBytes() const {
    return GraphicObject::HeldBytes() + sizeof(Group) - sizeof(GraphicObject) +
           u64{children_.Capacity()} * sizeof(GraphicObject*);
}

// The child must already be out of children_, or the destructor would delete it a second time.
// Once KeepRemoved answers true, the recorded step owns it.
void Group::Discard(GraphicObject* child) {
    Document* doc = GetDocument();
    if (!doc || !doc->GetHistory().KeepRemoved(child))
        delete child;
}

void Group::SpliceChildren(u32 start, u32 count, GraphicObject* const* with, u32 n) {
    // With equal counts the slots are overwritten in place, and children after the range keep
    // their positions.
    if (count == n) {
        for (u32 i = 0; i < n; ++i) {
            with[i]->parent_ = this;
            with[i]->indexInParent_ = start + i;
            children_[start + i] = with[i];
        }
        return;
    }
    // With five children, start 1, count 2 and n 1, the new list is old child 0, the new object,
    // then old children 3 and 4. start + count must not exceed the child count.
    PointerArray spliced;
    spliced.Reserve(children_.Count() - count + n);
    for (u32 i = 0; i < start; ++i)
        spliced.Append(children_[i]);
    for (u32 i = 0; i < n; ++i) {
        with[i]->parent_ = this;
        spliced.Append(with[i]);
    }
    for (u32 i = start + count; i < children_.Count(); ++i)
        spliced.Append(children_[i]);
    children_ = std::move(spliced);
    // Also numbers the inserted objects, which so far have only their parent set.
    Renumber(start);
}

void Group::DestroyChildren() {
    for (u32 i = children_.Count(); i-- > 0;)
        delete children_[i];
    children_.Clear();
}

void Group::Renumber(u32 from) {
    for (u32 i = from; i < children_.Count(); ++i)
        children_[i]->indexInParent_ = i;
}

void Group::InsertChildAt(GraphicObject* obj, int index) {
    const u32 count = children_.Count();
    if (index < 0 || static_cast<u32>(index) >= count)
        children_.Append(obj);
    else
        children_.Insert(static_cast<u32>(index), obj);
    // count is the length before the insertion, hence the slot of an appended object: with three
    // children, both index -1 and index 7 renumber from 3.
    Renumber(index < 0 ? count : std::min(static_cast<u32>(index), count));
}

void Group::Insert(GraphicObject* obj, Document* doc, bool select, u32 parentId, int index, u32 id) {
    if (!obj)
        return;
    if (parentId != 0 && id != 0) {
        if (doc && doc->FindById(id, true)) {
            id = 0; // taken: the object is appended here and gets a new id
        } else if (parentId == GetId()) {
            InsertChildAt(obj, index);
            obj->Attach(doc, this, id);
            if (select && doc)
                AddToSelection(*doc, obj, false);
            return;
        } else {
            GraphicObject* container = doc ? doc->FindById(parentId, true) : nullptr;
            if (container && IsGroupOrLayerKind(container->Kind())) {
                // The recursion ends one level down, because there parentId matches the
                // container's own id.
                static_cast<Group*>(container)->Insert(obj, doc, select, parentId, index, id);
                return;
            }
        }
    }
    // Reached also when parentId names nothing or an object that cannot hold children; a free id
    // is then still kept.
    InsertChildAt(obj, -1);
    obj->Attach(doc, this, id);
    if (select && doc)
        AddToSelection(*doc, obj, false);
}

void Group::SwapChildren(Group& other) noexcept {
    // Each child keeps its position within its array, so only the parent pointers need correcting.
    std::swap(children_, other.children_);
    for (u32 i = 0; i < children_.Count(); ++i)
        children_[i]->parent_ = this;
    for (u32 i = 0; i < other.children_.Count(); ++i)
        other.children_[i]->parent_ = &other;
}

// An object not listed here, or null, comes back unchanged.
GraphicObject* Group::Detach(GraphicObject* obj) {
    const int i = IndexOf(obj);
    if (i >= 0) {
        children_.RemoveAt(static_cast<u32>(i));
        Renumber(static_cast<u32>(i));
        obj->parent_ = nullptr;
    }
    return obj;
}

bool Group::ReplaceChild(GraphicObject* child, GraphicObject* replacement, Document* doc) {
    const int i = IndexOf(child);
    if (i < 0 || !replacement)
        return false;
    children_[static_cast<u32>(i)] = replacement;
    // Set by hand, since no other child moves and Renumber is not called.
    replacement->indexInParent_ = static_cast<u32>(i);
    replacement->Attach(doc, this, 0);
    Discard(child);
    return true;
}

const char* Group::Describe(String& out) const {
    return out.Format("Gruppe mit %d Objekten", static_cast<int>(children_.Count()));
}

void Group::SetSelected(bool on) {
    GraphicObject::SetSelected(on);
    for (GraphicObject* child : children_)
        child->SetSelected(on);
}

int Group::IndexOf(const GraphicObject* child) const {
    if (!child)
        return -1;
    // Every child knows its position; anything else (another container's child, a text's own
    // outline) does not sit at the position it names.
    const u32 i = child->indexInParent_;
    // The range test comes first because a detached child keeps its old position, which may now
    // lie past the end.
    return i < children_.Count() && children_[i] == child ? static_cast<int>(i) : -1;
}

// The group itself is not counted, so an empty one yields 0.
u32 Group::CountObjects() const {
    u32 count = 0;
    for (const GraphicObject* child : children_)
        count += child->CountObjects();
    return count;
}

u32 Group::GetBounds(Rect& out, bool withPen) {
    const u32 n = children_.Count();
    if (n == 0)
        return 0;
    children_[0]->GetBounds(out, withPen);
    for (u32 i = 1; i < n; ++i) {
        Rect box;
        if (children_[i]->GetBounds(box, withPen))
            out.Include(box);
    }
    return n;
}

GraphicObject* Group::FindByName(const char* name, bool includeHidden) {
    if (!includeHidden && IsHidden())
        return nullptr;
    for (u32 i = children_.Count(); i-- > 0;)
        if (GraphicObject* found = children_[i]->FindByName(name, includeHidden))
            return found;
    return nullptr;
}

GraphicObject* Group::FindById(u32 id, bool includeHidden) {
    if (!includeHidden && IsHidden())
        return nullptr;
    if (GetId() == id)
        return this;
    for (u32 i = children_.Count(); i-- > 0;)
        if (GraphicObject* found = children_[i]->FindById(id, includeHidden))
            return found;
    return nullptr;
}

namespace {

// An object counts as within itself.
bool IsWithin(const GraphicObject* object, const GraphicObject* ancestor) {
    for (; object; object = object->GetParent())
        if (object == ancestor)
            return true;
    return false;
}

// The selection must not keep pointers into a subtree that is about to be destroyed.
void DeselectSubtree(GraphicObject& root) {
    Document* doc = root.GetDocument();
    if (!doc)
        return;
    // Runs backwards so that entries leaving the selection do not shift those still to be checked.
    for (u32 i = doc->Selection.Count(); i-- > 0;)
        if (IsWithin(doc->Selection.At(i), &root))
            Deselect(*doc, doc->Selection.At(i));
}

} // namespace

u32 Group::RemoveChild(GraphicObject* child, bool includeHidden) {
    if (!includeHidden && IsHidden())
        return 0;
    const int i = IndexOf(child);
    if (i < 0)
        return 0;
    // Must precede Discard, which may delete the objects whose parent pointers this walk follows.
    DeselectSubtree(*child);
    children_.RemoveAt(static_cast<u32>(i));
    Renumber(static_cast<u32>(i));
    Discard(child);
    return 1;
}

// Answers with the group instead of the child hit, so a click picks the group as a whole.
GraphicObject* Group::HitTest(double x, double y, double tolerance) {
    return HitChildren(x, y, tolerance) ? this : nullptr;
}

GraphicObject* Group::HitChildren(double x, double y, double tolerance) {
    if (IsHidden())
        return nullptr;
    for (u32 i = children_.Count(); i-- > 0;)
        if (GraphicObject* hit = children_[i]->HitTest(x, y, tolerance))
            return hit;
    return nullptr;
}

void Group::Transform(Matrix m) {
    for (GraphicObject* child : children_)
        child->Transform(m);
}

u32 Group::SelectChildrenInRect(PointerArray& selection, Rect r, u32 mode) {
    u32 result = 0;
    // The call stands on the right of |=, so every child is asked even after one has answered
    // non-zero.
    for (GraphicObject* child : children_)
        result |= child->SelectInRect(selection, r, mode);
    return result;
}

} // namespace velmar
