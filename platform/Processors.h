// How many processors the program may use at once.
#pragma once

namespace velmar::platform {

// The processors this process may run on (its affinity, not just what the machine has); at least 1.
unsigned UsableProcessors();

} // namespace velmar::platform
