// The Qt application object for programs that do not make their own (benchmarks, tools).
#pragma once

namespace velmar::platform {

// Creates the one application object on first call (the platform from QT_QPA_PLATFORM).
void EnsureApplication();
// Delivers the events waiting now (paints, layouts).
void ProcessPendingEvents();

} // namespace velmar::platform
