// The affinity mask counts: a process pinned to a few processors should not start a thread for
// every processor of the machine.
#include "platform/Processors.h"

#include <sched.h>
#include <thread>

namespace velmar::platform {

unsigned UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    const unsigned processors = std::thread::hardware_concurrency();
    return processors > 0 ? processors : 1;
}

} // namespace velmar::platform
