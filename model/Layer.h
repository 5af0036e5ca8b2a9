// Layer: a group directly below the document; every drawn object lives in one.
#pragma once

#include "model/Group.h"

namespace velmar {

class Layer : public Group {
public:
    Layer() = default;

    ObjectKind Kind() const override { return ObjectKind::Layer; }
    GraphicObject* Clone() const override;
    // Every child by its own rule; a group is selected only as a whole.
    u32 SelectInRect(PointerArray& selection, Rect r, u32 mode) override;
    // The leaf hit, or the topmost group holding it.
    GraphicObject* HitTest(double x, double y, double tolerance) override;
};

} // namespace velmar
