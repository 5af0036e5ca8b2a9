// The handles of the selection box.
#pragma once

#include "core/Rect.h"

namespace velmar {

namespace platform {
class DeviceContext;
}

class Document;

// The nine filled marks of the selection box rect (document coordinates), drawn inverting.
void DrawSelectionHandles(Document& document, platform::DeviceContext& dc, const Rect& rect);

} // namespace velmar
