// A few threads that last for the run and take on independent tasks, so that a repaint starts
// none of its own.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace velmar::raster {

class WorkerPool {
public:
    // The pool of the program, its workers started when first needed.
    static WorkerPool& Shared();

    // At most most workers besides the calling thread.
    explicit WorkerPool(unsigned most);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The threads worth using for work that splits well: one per usable processor, at most 16.
    static unsigned Threads();

    // Runs task(i) for every i in [0, count) on up to threads threads, the calling one among them;
    // each takes the next index until none is left. Returns when all are done. Fewer threads do
    // them when a worker cannot be started or the pool is busy with another caller's tasks (a
    // task that runs tasks itself runs them alone), and this thread alone when there is none.
    // A task that throws stops the handing out of further tasks; once the running ones are done
    // the first exception is thrown again here (a worker short of memory fails the job, not the
    // program).
    template <class Task> void Run(std::size_t count, unsigned threads, const Task& task) {
        RunErased(count, threads, &CallTask<Task>, &task);
    }

private:
    using Call = void (*)(const void* task, std::size_t index);
    template <class Task> static void CallTask(const void* task, std::size_t index) {
        (*static_cast<const Task*>(task))(index);
    }
    void RunErased(std::size_t count, unsigned threads, Call call, const void* task);
    // Starts workers until there are wanted of them, as far as the system allows; returns how
    // many there are.
    unsigned StartWorkers(unsigned wanted);
    void WorkerLoop(unsigned index);
    // Takes indexes of the current job until none is left.
    void Work();

    const unsigned most_;
    std::mutex busy_; // held by the caller whose tasks run
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> workers_;
    bool stop_ = false;
    // The current job: the workers [0, joining_) take part, active_ of them have not finished.
    unsigned long long generation_ = 0;
    unsigned joining_ = 0, active_ = 0;
    std::size_t count_ = 0;
    Call call_ = nullptr;
    const void* task_ = nullptr;
    std::atomic<std::size_t> next_{0};
    std::exception_ptr failure_; // the first exception of the job, under mutex_
};

} // namespace velmar::raster
