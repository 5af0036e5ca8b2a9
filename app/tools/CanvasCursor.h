// Setting the cursor of the document's canvas.
#pragma once

#include "model/Document.h"
#include "platform/CanvasWindow.h"

namespace velmar {

inline void SetCanvasCursor(Document& document, platform::CursorId cursor) {
    if (document.Windows.Canvas)
        document.Windows.Canvas->SetCursor(cursor);
}

} // namespace velmar
