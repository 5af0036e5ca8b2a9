// Workers wait for a job on a condition; the caller works along and waits until every worker
// that joined has finished.
#include "raster/WorkerPool.h"

#include "platform/Processors.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace velmar::raster {

namespace {

// Set on the workers and on a caller while its tasks run: tasks of their own run alone there.
thread_local bool tInsideJob = false;

// Counts the calling thread too, hence one less for the workers of the shared pool.
constexpr unsigned kMostThreads = 16;

} // namespace

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(kMostThreads - 1);
    return pool;
}

WorkerPool::WorkerPool(unsigned most) : most_(most) {}

WorkerPool::~WorkerPool() {
    {
        // Set under the mutex, so a worker between testing its condition and falling asleep cannot
        // miss the wake-up.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

unsigned WorkerPool::Threads() {
    return std::min(platform::UsableProcessors(), kMostThreads);
}

// Called with busy_ held, which keeps two callers from growing workers_ at once. The result can
// exceed wanted when an earlier job started more.
unsigned WorkerPool::StartWorkers(unsigned wanted) {
    wanted = std::min(wanted, most_);
    while (workers_.size() < wanted) {
        try {
            workers_.emplace_back(&WorkerPool::WorkerLoop, this, static_cast<unsigned>(workers_.size()));
        } catch (const std::system_error&) {
            break;
        }
    }
    return static_cast<unsigned>(workers_.size());
}

void WorkerPool::Work() {
    try {
        // The atomic increment gives each index to one thread. With 3 tasks and 2 threads, 0, 1
        // and 2 are run, and drawing 3 and 4 ends the two loops.
        for (std::size_t i = next_++; i < count_; i = next_++)
            call_(task_, i);
    } catch (...) {
        // Every later draw is now at or past the end, so the other threads stop after their
        // current task.
        next_ = count_;
        std::lock_guard lock(mutex_);
        if (!failure_)
            failure_ = std::current_exception();
    }
}

void WorkerPool::WorkerLoop(unsigned index) {
    tInsideJob = true;
    unsigned long long seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // The generation keeps a worker from joining the same job twice. With joining_ at 2,
        // workers 0 and 1 go on and worker 2 sleeps again.
        wake_.wait(lock, [&] { return stop_ || (generation_ != seen && index < joining_); });
        if (stop_)
            return;
        seen = generation_;
        lock.unlock();
        Work();
        lock.lock();
        if (--active_ == 0)
            done_.notify_all();
    }
}

void WorkerPool::RunErased(std::size_t count, unsigned threads, Call call, const void* task) {
    auto alone = [&] {
        for (std::size_t i = 0; i < count; ++i)
            call(task, i);
    };
    // A nested run must not reach the try-lock below, as this thread may already hold busy_.
    if (count < 2 || threads < 2 || tInsideJob) {
        alone();
        return;
    }
    std::unique_lock busy(busy_, std::try_to_lock);
    if (!busy.owns_lock()) {
        alone();
        return;
    }
    // The caller takes tasks too: 3 tasks on 8 threads want min(7, 2) = 2 helpers.
    const auto wanted = static_cast<unsigned>(std::min<std::size_t>(threads - 1, count - 1));
    const unsigned helpers = std::min(wanted, StartWorkers(wanted));
    if (helpers == 0) {
        alone();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        count_ = count;
        call_ = call;
        task_ = task;
        next_ = 0;
        joining_ = helpers;
        active_ = helpers;
        ++generation_;
    }
    wake_.notify_all();
    tInsideJob = true;
    Work();
    tInsideJob = false;
    std::unique_lock lock(mutex_);
    // Helpers that found no index left are awaited as well, since they still read the job's
    // fields, and task belongs to the caller.
    done_.wait(lock, [&] { return active_ == 0; });
    // The exchange empties failure_, or the next job would throw this exception again.
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

} // namespace velmar::raster
