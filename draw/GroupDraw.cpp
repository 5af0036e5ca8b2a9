// DrawGroup (also layers and the document): every child, first to last, unless hidden.
#include "draw/DrawObject.h"
#include "model/Group.h"

namespace velmar {

void DrawGroup(Group& group, platform::DeviceContext& dc, Matrix view, u32 drawFlags, double penScale) {
    if (group.IsHidden())
        return;
    for (GraphicObject* child : group.Children())
        DrawObject(*child, dc, view, drawFlags, penScale);
}

} // namespace velmar
