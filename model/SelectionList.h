// The selection list of a document, in document order. Objects selected one at a time wait in a
// short list of their own and join the ordered list in one merge when it is next read, so that
// selecting n objects one by one in any order takes n log n, not n² moves of the list.
#pragma once

#include "core/PointerArray.h"

namespace velmar {

class SelectionList {
public:
    // Reading: every access below but the counts first merges the waiting objects in.
    u32 Count() const { return listed_.Count() + waiting_.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    GraphicObject* operator[](u32 i) const { return Listed()[i]; }
    GraphicObject*& operator[](u32 i) { return Listed()[i]; }
    GraphicObject* At(u32 i) const { return Listed().At(i); }
    GraphicObject* Last() const { return Listed().Last(); }
    int IndexOf(const GraphicObject* object) const {
        return Listed().IndexOf(const_cast<GraphicObject*>(object));
    }
    u32 Capacity() const { return Listed().Capacity(); }
    GraphicObject* const* begin() const { return Listed().begin(); }
    GraphicObject* const* end() const { return Listed().end(); }
    GraphicObject** begin() { return Listed().begin(); }
    GraphicObject** end() { return Listed().end(); }
    operator const PointerArray&() const { return Listed(); }
    operator PointerArray&() { return Listed(); }

    // Changing the ordered list itself.
    bool Insert(u32 i, GraphicObject* object) { return Listed().Insert(i, object); }
    bool Append(GraphicObject* object) { return Listed().Append(object); }
    void RemoveAt(u32 i) { Listed().RemoveAt(i); }
    bool Reserve(u32 n) { return Listed().Reserve(n); }
    void Clear() {
        listed_.Clear();
        waiting_.Clear();
    }

    // Adds an object that is not listed and whose place needs no look at its neighbours; it
    // joins the list at its place in document order when the list is next read.
    void AddWaiting(GraphicObject* object) { waiting_.Append(object); }

private:
    PointerArray& Listed() const {
        if (!waiting_.IsEmpty())
            MergeWaiting();
        return listed_;
    }
    void MergeWaiting() const;

    // Merged on reading, which does not change what the list holds.
    mutable PointerArray listed_;
    mutable PointerArray waiting_;
};

} // namespace velmar
