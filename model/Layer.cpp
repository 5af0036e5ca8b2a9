// Layer: rubber-band selection and hit testing pass through to its children.
#include "model/Layer.h"

namespace velmar {

GraphicObject* Layer::Clone() const {
    return new Layer(*this);
}

u32 Layer::SelectInRect(PointerArray& selection, Rect r, u32 mode) {
    return SelectChildrenInRect(selection, r, mode);
}

GraphicObject* Layer::HitTest(double x, double y, double tolerance) {
    return HitChildren(x, y, tolerance);
}

} // namespace velmar
