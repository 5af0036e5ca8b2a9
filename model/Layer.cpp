// Layer: rubber-band selection and hit testing pass through to its children unless it is locked.
#include "model/Layer.h"

namespace velmar {

GraphicObject* Layer::Clone() const {
    return new Layer(*this);
}

u32 Layer::SelectInRect(PointerArray& selection, Rect r, u32 mode) {
    return IsEditable() ? SelectChildrenInRect(selection, r, mode) : 0;
}

GraphicObject* Layer::HitTest(double x, double y, double tolerance) {
    return IsLocked() ? nullptr : HitChildren(x, y, tolerance);
}

const Layer* LayerOf(const GraphicObject& object) {
    for (const GraphicObject* up = &object; up; up = up->GetParent())
        if (up->Kind() == ObjectKind::Layer)
            return static_cast<const Layer*>(up);
    return nullptr;
}

bool IsInLockedLayer(const GraphicObject& object) {
    const Layer* layer = LayerOf(object);
    return layer && layer->IsLocked();
}

} // namespace velmar
