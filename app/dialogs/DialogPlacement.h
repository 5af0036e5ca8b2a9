// Where a dialog with a live preview keeps clear of: the selection as it stands on the screen.
#pragma once

#include "platform/DialogControls.h"

namespace velmar {

class Document;

// The selection box on the screen; empty without a selection or a canvas.
platform::ScreenBox SelectionOnScreen(Document& document);

} // namespace velmar
