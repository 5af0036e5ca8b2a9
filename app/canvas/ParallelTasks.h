// Running independent tasks on a few threads at once.
#pragma once

#include "platform/Processors.h"

#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace velmar {

// The threads worth starting for work that splits well: one per usable processor, at most 16.
inline unsigned WorkerThreads() {
    const unsigned processors = platform::UsableProcessors();
    return processors > 16 ? 16 : processors;
}

// Runs task(i) for every i in [0, count) on up to threads threads, this one among them; each
// takes the next index until none is left. Returns when all are done. When no thread can be
// started, this one runs them all.
template <class Task> void RunTasks(std::size_t count, unsigned threads, const Task& task) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            task(i);
    };
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads && t < count; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
}

} // namespace velmar
