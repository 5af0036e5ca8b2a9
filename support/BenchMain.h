// Hooks of the benchmark programs' shared main.
#pragma once

namespace velmar::bench {

// Runs action after the last benchmark, before main returns: for what must go while the
// libraries it uses are still alive (a window must not be left to the exit handlers).
void RunAfterBenchmarks(void (*action)());

} // namespace velmar::bench
