// Hooks of the benchmark programs' shared main.
#pragma once

#include <memory>

namespace velmar::bench {

// Runs action after the last benchmark, before main returns: for what must go while the
// libraries it uses are still alive (a window must not be left to the exit handlers).
void RunAfterBenchmarks(void (*action)());

// The one T of a benchmark program: made by the first benchmark that asks for it, destroyed after
// the last one.
template <class T> T& LastingInstance() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        RunAfterBenchmarks([] { instance.reset(); });
    }
    return *instance;
}

} // namespace velmar::bench
