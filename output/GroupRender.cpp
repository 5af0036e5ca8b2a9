// Group::Render (also layers and the document): every child, hidden or not, first to last.
#include "model/Group.h"

namespace velmar {

void Group::Render(platform::DeviceContext& dc, Matrix m) {
    for (GraphicObject* child : Children())
        child->Render(dc, m);
}

} // namespace velmar
