// Input for tests and benchmarks that drive the real window without a user: mouse events on the
// canvas, and answers to the next modal dialog or popup menu. Not part of the programs.
#pragma once

#include "platform/DialogControls.h"

#include <functional>

namespace velmar::platform {

class QtCanvas;

enum class MouseAction { Press, Move, Release, RightClick };

// Sends one left-button event (or a right click) at a canvas pixel, with Shift and/or Ctrl held.
void SendCanvasMouse(QtCanvas& canvas, MouseAction action, int x, int y, bool shift = false,
                     bool ctrl = false);

// When the next modal dialog opens, fill runs on its controls and then OK is pressed.
void AnswerNextDialog(std::function<void(DialogControls&)> fill);

// When the next popup menu opens, its entry with id is chosen.
void AnswerNextPopup(int id);

} // namespace velmar::platform
