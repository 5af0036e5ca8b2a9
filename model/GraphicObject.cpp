// Base behaviour of the 48 virtual operations and the tree helpers of GraphicObject.
#include "model/GraphicObject.h"

#include "model/Document.h"

#include <cstring>
#include <utility>

namespace velmar {

// The returned pointer is the text of out, so it is good only while out lives and is not changed.
const char* GraphicObject::Describe(String& out) const {
    out.Assign("Grafikdaten");
    return out.CStr();
}

// The copy takes over the id and the parent pointer, but is not entered among the parent's
// children. As Attach keeps an id that is not 0, the copy still has the original's id after being
// attached.
GraphicObject::GraphicObject(const GraphicObject& other)
    : parent_(other.parent_), id_(other.id_), flags_(other.flags_), name_(other.name_) {}

GraphicObject* GraphicObject::Clone() const {
    return nullptr;
}

// Exchanges the flags and the name; id and parent stay with each object, so its place in the tree
// does not change.
void GraphicObject::SwapContent(GraphicObject& other) {
    // The selected bits stay: the history restores the selection on its own.
    const u32 mine = flags_;
    // If this object is only selected and the other only hidden, this one ends up selected and
    // hidden, the other with neither flag. The old flags are saved in mine because the next line
    // still needs them.
    flags_ = (other.flags_ & ~FlagSelected) | (mine & FlagSelected);
    other.flags_ = (mine & ~FlagSelected) | (other.flags_ & FlagSelected);
    std::swap(name_, other.name_);
}

// Compares just what SwapContent exchanges, so a difference in selection, id or parent does not
// count.
bool GraphicObject::HasSameContent(const GraphicObject& other) const {
    return (flags_ & ~FlagSelected) == (other.flags_ & ~FlagSelected) && name_.View() == other.name_.View();
}

u64 GraphicObject::HeldBytes() const {
    return sizeof(GraphicObject) + name_.Length();
}

void GraphicObject::SetSelected(bool on) {
    SetFlag(FlagSelected, on);
}
bool GraphicObject::IsSelected() const {
    return (flags_ & FlagSelected) != 0;
}
void GraphicObject::SetHidden(bool on) {
    SetFlag(FlagHidden, on);
}
bool GraphicObject::IsHidden() const {
    return (flags_ & FlagHidden) != 0;
}

// The parent is set in any case, the id only once: an id already present wins, then the one passed
// in, then a new one from the document. An id passed in does not advance the document's counter.
void GraphicObject::Attach(Document* doc, GraphicObject* parent, u32 id) {
    parent_ = parent;
    if (id_ != 0)
        return;
    if (id != 0)
        id_ = id;
    else if (doc)
        id_ = doc->NewId();
}

int GraphicObject::IndexOf(const GraphicObject*) const {
    return -1;
}

u32 GraphicObject::SelectInRect(PointerArray& selection, Rect r, u32 mode) {
    Rect bounds;
    if (!GetBounds(bounds, false))
        return 0;
    // The object must lie wholly inside r, with y pointing up: if r reaches from 0 to 100, an
    // object with its top at 120 is not taken, even though it overlaps.
    if (bounds.left < r.left || bounds.right > r.right || bounds.top > r.top || bounds.bottom < r.bottom)
        return 0;
    const bool selected = IsSelected();
    auto add = [&] {
        selection.Append(this);
        SetSelected(true);
    };
    auto remove = [&] {
        const int index = selection.IndexOf(this);
        // Not being listed is normal: Document::SelectInRect passes an empty list for modes 4 and
        // 8 and afterwards drops the entries whose flag was cleared here.
        if (index >= 0)
            selection.RemoveAt(static_cast<u32>(index));
        SetSelected(false);
    };
    switch (mode) {
    case 0:
    case 12:
        // Returning early keeps an object that is already selected from being listed twice.
        if (selected)
            return 0;
        add();
        return 1;
    case 4:
        if (selected)
            remove();
        else
            add();
        return 1;
    case 8:
        remove();
        return 1;
    default:
        return 0;
    }
}
u32 GraphicObject::CountObjects() const {
    return 1;
}
ObjectKind GraphicObject::Kind() const {
    return ObjectKind::Base;
}
// Answers 0 and leaves the rectangle untouched, so SelectInRect passes over a kind that does not
// override this.
u32 GraphicObject::GetBounds(Rect&, bool) {
    return 0;
}

GraphicObject* GraphicObject::FindByName(const char* name, bool includeHidden) {
    if (!includeHidden && IsHidden())
        return nullptr;
    if (!name || std::strcmp(name_.CStr(), name) != 0)
        return nullptr;
    return this;
}

GraphicObject* GraphicObject::FindById(u32 id, bool includeHidden) {
    if (!includeHidden && IsHidden())
        return nullptr;
    return id_ == id ? this : nullptr;
}

u32 GraphicObject::RemoveChild(GraphicObject*, bool) {
    return 0;
}
GraphicObject* GraphicObject::HitTest(double, double, double) {
    return nullptr;
}
void GraphicObject::Transform(Matrix) {}

// The style accessors below all go through the two GetStyle overloads. A kind that has a style
// must override both; for the others setters do nothing and getters give 0 or false.
const Style* GraphicObject::GetStyle() const {
    return nullptr;
}
Style* GraphicObject::GetStyle() {
    return nullptr;
}
void GraphicObject::SetStyle(const Style& style) {
    if (Style* own = GetStyle())
        *own = style;
}
void GraphicObject::SetStrokeColor(u32 colour) {
    if (Style* style = GetStyle())
        style->StrokeColor = StyleColour(colour);
}
u32 GraphicObject::GetStrokeColor() const {
    const Style* style = GetStyle();
    return style ? style->StrokeColor : 0;
}
void GraphicObject::SetStroke(bool on) {
    if (Style* style = GetStyle())
        style->StrokeOn = on;
}
bool GraphicObject::HasStroke() const {
    const Style* style = GetStyle();
    return style && style->StrokeOn;
}
void GraphicObject::SetFillColor(u32 colour) {
    if (Style* style = GetStyle())
        style->FillColor = StyleColour(colour);
}
u32 GraphicObject::GetFillColor() const {
    const Style* style = GetStyle();
    return style ? style->FillColor : 0;
}
void GraphicObject::SetFill(bool on) {
    if (Style* style = GetStyle())
        style->FillOn = on;
}
bool GraphicObject::HasFill() const {
    const Style* style = GetStyle();
    return style && style->FillOn;
}
void GraphicObject::SetPenWidth(double width) {
    if (Style* style = GetStyle())
        style->PenWidth = width;
}
double GraphicObject::GetPenWidth() const {
    const Style* style = GetStyle();
    return style ? style->PenWidth : 0;
}
void GraphicObject::SetDashPattern(u64 pattern) {
    if (Style* style = GetStyle())
        style->SetDashPattern(pattern);
}
void GraphicObject::SetDashDot(u8 d0, u8 d1, u8 d2, u8 d3, u8 d4, u8 d5, u8 d6, u8 d7) {
    if (Style* style = GetStyle()) {
        const u8 bytes[8] = {d0, d1, d2, d3, d4, d5, d6, d7};
        std::copy(bytes, bytes + 8, style->Dash);
    }
}
u64 GraphicObject::GetDashPattern() const {
    const Style* style = GetStyle();
    return style ? style->DashPattern() : 0;
}
// Null pointers are skipped, so a caller can ask for single bytes. Without a style the result is 0
// and none of the targets is written.
u32 GraphicObject::GetDashDot(u8* d0, u8* d1, u8* d2, u8* d3, u8* d4, u8* d5, u8* d6, u8* d7) const {
    const Style* style = GetStyle();
    if (!style)
        return 0;
    u8* out[8] = {d0, d1, d2, d3, d4, d5, d6, d7};
    for (int i = 0; i < 8; ++i)
        if (out[i])
            *out[i] = style->Dash[i];
    return style->DashCount();
}
u32 GraphicObject::GetDashCount() const {
    const Style* style = GetStyle();
    return style ? style->DashCount() : 0;
}

void GraphicObject::SetText(const char*) {}
void GraphicObject::SetTextSize(double) {}
void GraphicObject::SetTextPosition(double, double) {}
void GraphicObject::SetTextFont(const char*) {}
void GraphicObject::SetTextBold(bool) {}
void GraphicObject::SetTextItalic(bool) {}

u32 GraphicObject::Append(GraphicObject*) {
    return 0;
}
GraphicObject* GraphicObject::SplitOff() {
    return nullptr;
}

// Takes the name along with the style. It works through the accessors, so the two kinds may
// differ: a source without a style switches stroke and fill off here and sets the pen width to 0.
void GraphicObject::CopyStyleFrom(GraphicObject* other) {
    if (!other || other == this)
        return;
    name_.Assign(other->GetName());
    SetStrokeColor(other->GetStrokeColor());
    SetStroke(other->HasStroke());
    SetPenWidth(other->GetPenWidth());
    SetDashPattern(other->GetDashPattern());
    SetFillColor(other->GetFillColor());
    SetFill(other->HasFill());
}

// Gives the object itself when called on a document, and null for a tree that is not attached to
// one.
Document* GraphicObject::GetDocument() {
    // Walk up instead of recursing: deep group nesting stays cheap.
    for (GraphicObject* object = this; object; object = object->parent_)
        if (object->Kind() == ObjectKind::Document)
            return static_cast<Document*>(object);
    return nullptr;
}

// Builds the path of child indices from the root down: the third object in the second layer gets
// 0, 1, 2. Comparing keys item by item gives document order. When the chain of parents does not
// end at a document, the result is 0 and the key is empty.
u32 GraphicObject::DocumentOrderKey(U32Array& key) const {
    key.Clear();
    if (Kind() == ObjectKind::Document) {
        key.Append(0);
        return key.Count();
    }
    // The parent has to go first: each call clears the key on entry, and the outer indices must
    // come before this one.
    if (!parent_ || parent_->DocumentOrderKey(key) == 0)
        return 0;
    key.Append(static_cast<u32>(parent_->IndexOf(this)));
    return key.Count();
}

} // namespace velmar
