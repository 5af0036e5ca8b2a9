// Layer: a group directly below the document; every drawn object lives in one.
#pragma once

#include "model/Group.h"

namespace velmar {

class Layer : public Group {
public:
    Layer() = default;

    // A locked layer is drawn, but its objects are neither hit nor selected, so no tool or
    // command on a selection reaches them.
    bool IsLocked() const { return (GetFlags() & FlagLocked) != 0; }
    void SetLocked(bool on) { SetFlag(FlagLocked, on); }
    // Neither hidden nor locked: its objects can be hit, selected and changed.
    bool IsEditable() const { return !IsHidden() && !IsLocked(); }

    ObjectKind Kind() const override { return ObjectKind::Layer; }
    GraphicObject* Clone() const override;
    // Every child by its own rule; a group is selected only as a whole. Nothing of a hidden or
    // locked layer.
    u32 SelectInRect(PointerArray& selection, Rect r, u32 mode) override;
    // The leaf hit, or the topmost group holding it; null for a hidden or locked layer.
    GraphicObject* HitTest(double x, double y, double tolerance) override;
};

// The layer that holds object (the object itself when it is one); null outside a layer.
const Layer* LayerOf(const GraphicObject& object);
// Whether object lies in a locked layer.
bool IsInLockedLayer(const GraphicObject& object);

} // namespace velmar
