// Group::Draw (also layers and the document): every child, first to last, unless hidden.
#include "model/Group.h"

namespace velmar {

void Group::Draw(platform::DeviceContext& dc, Matrix view, u32 drawFlags) {
    if (IsHidden())
        return;
    for (GraphicObject* child : Children())
        child->Draw(dc, view, drawFlags);
}

} // namespace velmar
