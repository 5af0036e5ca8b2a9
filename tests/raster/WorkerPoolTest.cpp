// The lasting workers: every task once, whoever runs them and however many threads there are.
#include "raster/WorkerPool.h"

#include <atomic>
#include <gtest/gtest.h>
#include <new>
#include <thread>
#include <vector>

namespace velmar::raster {
namespace {

// Runs count tasks on pool and tells how often each ran.
std::vector<int> RunCounting(WorkerPool& pool, std::size_t count, unsigned threads) {
    // Atomic counters, because tasks may run on several threads at once. A missed task leaves its
    // slot at 0 and a repeated one shows 2 or more, so comparing with a vector of ones catches
    // both.
    std::vector<std::atomic<int>> runs(count);
    // Run must not return before the last task has ended: the lambda refers to the local runs,
    // which is read right after.
    pool.Run(count, threads, [&](std::size_t i) { ++runs[i]; });
    std::vector<int> result;
    for (const auto& r : runs)
        result.push_back(r.load());
    return result;
}

TEST(WorkerPool, RunsEveryTaskOnceWithAnyNumberOfWorkers) {
    for (const unsigned workers : {0u, 1u, 5u})
        for (const unsigned threads : {1u, 2u, 8u})
            for (const std::size_t count :
                 {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
                SCOPED_TRACE(testing::Message()
                             << workers << " workers, " << threads << " threads, " << count);
                WorkerPool pool(workers);
                // Twice: the second job reuses the workers the first one started.
                for (int round = 0; round < 2; ++round)
                    EXPECT_EQ(RunCounting(pool, count, threads), std::vector<int>(count, 1));
            }
}

TEST(WorkerPool, TasksThatRunTasksAndCallersAtOnceAllFinish) {
    WorkerPool pool(3);
    std::atomic<int> inner{0};
    // Eight outer tasks each start a job of ten on the same pool, so 80 increments. Outer tasks
    // can hold every thread while they wait, so an inner job must get done even when no worker is
    // free.
    pool.Run(8, 4, [&](std::size_t) { pool.Run(10, 4, [&](std::size_t) { ++inner; }); });
    EXPECT_EQ(inner, 80);

    std::atomic<int> total{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 4; ++c)
        callers.emplace_back([&] {
            for (int round = 0; round < 50; ++round)
                pool.Run(100, 4, [&](std::size_t) { ++total; });
        });
    // All callers must be joined before total is read, and before the pool and the counter they
    // refer to go out of scope.
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(total, 4 * 50 * 100);
}

TEST(WorkerPool, ATaskThatThrowsFailsTheRunAndLeavesThePoolAtWork) {
    WorkerPool pool(3);
    EXPECT_THROW(pool.Run(1000, 4,
                          [&](std::size_t i) {
                              // One failing task out of 1000 is enough: its exception has to reach
                              // the thread that called Run, still as std::bad_alloc.
                              if (i == 10)
                                  throw std::bad_alloc();
                          }),
                 std::bad_alloc);
    EXPECT_EQ(RunCounting(pool, 100, 4), std::vector<int>(100, 1));
}

} // namespace
} // namespace velmar::raster
