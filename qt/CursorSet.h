// The cursor set of the canvas: system shapes and the program's own 32×32 pictures.
#pragma once

#include "platform/CanvasWindow.h"

#include <QCursor>

namespace velmar::platform {

// The cursor for an entry of the set; built on first use.
QCursor CursorFor(CursorId id);

} // namespace velmar::platform
