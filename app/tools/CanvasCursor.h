// Setting the cursor of the document's canvas.
#pragma once

#include "app/Editor.h"
#include "platform/CanvasWindow.h"

namespace velmar {

inline void SetCanvasCursor(const Document& document, platform::CursorId cursor) {
    if (platform::CanvasWindow* canvas = WindowsOf(document).Canvas)
        canvas->SetCursor(cursor);
}

} // namespace velmar
