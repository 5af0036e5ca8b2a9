// GraphicObject: the common base of every element of a drawing and its virtual operations.
// Every operation has a harmless default, so any operation may be called on any object.
#pragma once

#include "core/Matrix.h"
#include "core/PointerArray.h"
#include "core/Rect.h"
#include "core/String.h"
#include "core/Style.h"
#include "core/Types.h"
#include "model/ObjectKind.h"

namespace velmar {

class Document;

// Bits of the flags word.
constexpr u32 FlagSelected = 1;
constexpr u32 FlagHidden = 2;
constexpr u32 FlagConceptMode = 4; // on the document only
constexpr u32 FlagLocked = 8;      // on layers only

class GraphicObject {
public:
    GraphicObject() = default;
    GraphicObject& operator=(const GraphicObject&) = delete;
    virtual ~GraphicObject() = default;

    // One-line description for the status bar; returns the text of out.
    virtual const char* Describe(String& out) const;
    // The operations that belong to a layer above the model are free functions there, each an
    // overload set given to Visit (model/Visit.h): DrawObject (draw/), WriteNative
    // (nativeformat/), WriteExchange and ReadExchange (exchange/), WriteSvg and Render (output/),
    // WrapAroundCylinder and RotateInPlane (transforms/).
    // Sets or clears the selected bit (containers: also on every child).
    virtual void SetSelected(bool on);
    // The selected bit.
    virtual bool IsSelected() const;
    // Sets or clears the hidden bit.
    virtual void SetHidden(bool on);
    // The hidden bit.
    virtual bool IsHidden() const;
    // Records the container and gives the object its id (0 draws one from doc's counter).
    virtual void Attach(Document* doc, GraphicObject* parent, u32 id);
    // Position among the direct children, -1 when absent.
    virtual int IndexOf(const GraphicObject* child) const;
    // Rubber-band selection by bounds inside r; mode 0/12 add, 4 toggle, 8 remove.
    virtual u32 SelectInRect(PointerArray& selection, Rect r, u32 mode);
    // Number of leaves.
    virtual u32 CountObjects() const;
    // The class of the object; operations above the model dispatch on it through Visit.
    virtual ObjectKind Kind() const;
    // The kind as the number that files carry.
    u32 GetKind() const { return static_cast<u32>(Kind()); }
    // Bounding box; 0 = no extent, out untouched.
    virtual u32 GetBounds(Rect& out, bool withPen);
    // Search by exact (byte-wise) name.
    virtual GraphicObject* FindByName(const char* name, bool includeHidden);
    // Search by id.
    virtual GraphicObject* FindById(u32 id, bool includeHidden);
    // Removes and destroys a direct child; 1 when done.
    virtual u32 RemoveChild(GraphicObject* child, bool includeHidden);
    // Object under a document point; tolerance in document units (the document: in pixels).
    virtual GraphicObject* HitTest(double x, double y, double tolerance);
    // Maps all geometry through m.
    virtual void Transform(Matrix m);
    // The paint style of a path, or of a text's outline; null for objects without one.
    virtual const Style* GetStyle() const;
    virtual Style* GetStyle();
    // Stroke, fill, pen and dash style through GetStyle; no-ops on objects without style.
    void SetStyle(const Style& style);
    void SetStrokeColor(u32 colour);
    u32 GetStrokeColor() const;
    void SetStroke(bool on);
    bool HasStroke() const;
    void SetFillColor(u32 colour);
    u32 GetFillColor() const;
    void SetFill(bool on);
    bool HasFill() const;
    void SetPenWidth(double width);
    double GetPenWidth() const;
    // The eight dash bytes as one value, d0 in the lowest byte.
    void SetDashPattern(u64 pattern);
    void SetDashDot(u8 d0, u8 d1, u8 d2, u8 d3, u8 d4, u8 d5, u8 d6, u8 d7);
    u64 GetDashPattern() const;
    // Copies the bytes out and returns GetDashCount; objects without style leave them untouched.
    u32 GetDashDot(u8* d0, u8* d1, u8* d2, u8* d3, u8* d4, u8* d5, u8* d6, u8* d7) const;
    u32 GetDashCount() const;
    // Text content and font; no-ops except on texts.
    virtual void SetText(const char* text);
    virtual void SetTextSize(double size);
    virtual void SetTextPosition(double x, double y);
    virtual void SetTextFont(const char* face);
    virtual void SetTextBold(bool on);
    virtual void SetTextItalic(bool on);
    // Takes over the content of another object of the same kind; 1 when done.
    virtual u32 Append(GraphicObject* other);
    // Cuts off the second subpath as a new object; null when there is none.
    virtual GraphicObject* SplitOff();
    // Copies name, stroke colour and switch, pen width, dash, fill colour and switch.
    virtual void CopyStyleFrom(GraphicObject* other);

    // History support.
    // A copy of the object's own content (id, flags, name, parent, geometry, style, text); a
    // container comes back without children. Null for the document.
    virtual GraphicObject* Clone() const;
    // Exchanges the own content with other, an object of the same kind: everything but the id,
    // the parent, the children and the selected bit.
    virtual void SwapContent(GraphicObject& other);
    // Whether other, an object of the same kind, has the same own content (selected bit aside).
    virtual bool HasSameContent(const GraphicObject& other) const;
    // Bytes of the own content, children not counted (for the history's memory budget).
    virtual u64 HeldBytes() const;

    // The document at the root of the tree (this when it is one); null when unattached.
    Document* GetDocument();
    // Child indices from the document down to this object (empty without a document, the single
    // entry 0 for the document itself); returns the number of entries.
    u32 DocumentOrderKey(U32Array& key) const;

    GraphicObject* GetParent() const { return parent_; }
    u32 GetId() const { return id_; }
    u32 GetFlags() const { return flags_; }
    const String& GetName() const { return name_; }
    void SetName(const char* name) { name_.Assign(name); }

protected:
    // Copies id, flags, name and the parent pointer; for Clone.
    GraphicObject(const GraphicObject& other);

    void SetFlag(u32 bit, bool on) { flags_ = on ? (flags_ | bit) : (flags_ & ~bit); }
    void SetId(u32 id) { id_ = id; }

private:
    friend class Group; // keeps parent_ and indexInParent_ of its children

    GraphicObject* parent_ = nullptr;
    u32 indexInParent_ = 0; // the position among the parent's children, while listed there
    u32 id_ = 0;
    u32 flags_ = 0;
    String name_;
};

} // namespace velmar
