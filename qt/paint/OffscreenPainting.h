// Painting without a display: the process's Qt GUI application on Qt's offscreen platform, made
// on first use. A set DISPLAY or WAYLAND_DISPLAY is never looked at, so an unreachable one
// cannot stop a picture or a PDF file from being made.
#pragma once

namespace velmar::platform {

void EnsureOffscreenPainting();

} // namespace velmar::platform
