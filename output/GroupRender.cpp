// RenderGroup (also layers and the document): every child, hidden or not, first to last.
#include "model/Group.h"
#include "output/ObjectRender.h"

namespace velmar {

void RenderGroup(Group& group, platform::DeviceContext& dc, Matrix m) {
    for (GraphicObject* child : group.Children())
        Render(*child, dc, m);
}

} // namespace velmar
