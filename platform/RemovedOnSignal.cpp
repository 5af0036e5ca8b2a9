// A fixed table of paths, so that the handler touches no heap and calls only unlink, rmdir,
// sigaction and raise, which are async-signal-safe.
#include "platform/RemovedOnSignal.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace velmar::platform {

namespace {

constexpr int kPlaces = 32;
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

enum State : int { Free, Filling, Armed };

struct Place {
    std::atomic<int> state{Free};
    bool folder = false;
    char path[PATH_MAX] = {};
};

Place places[kPlaces];

static_assert(std::atomic<int>::is_always_lock_free);

void RemoveAndEnd(int signal) {
    // Files first, so that the folders holding them are empty.
    for (bool folders : {false, true})
        for (Place& place : places)
            if (place.state.load(std::memory_order_acquire) == Armed && place.folder == folders)
                folders ? ::rmdir(place.path) : ::unlink(place.path);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal); // pending until the handler returns, then it ends the program
}

// Only where the signal still ends the program without a word.
void InstallHandlers() {
    for (int signal : kSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) ||
            current.sa_handler != SIG_DFL)
            continue;
        struct sigaction handler {};
        handler.sa_handler = RemoveAndEnd;
        sigemptyset(&handler.sa_mask);
        for (int other : kSignals)
            sigaddset(&handler.sa_mask, other);
        ::sigaction(signal, &handler, nullptr);
    }
}

} // namespace

RemovedOnSignal::RemovedOnSignal(const std::string& path, Kind kind) {
    static std::once_flag installed;
    std::call_once(installed, InstallHandlers);
    if (path.empty() || path.size() >= PATH_MAX)
        return;
    for (int i = 0; i < kPlaces; ++i) {
        int expected = Free;
        if (!places[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire))
            continue;
        std::memcpy(places[i].path, path.c_str(), path.size() + 1);
        places[i].folder = kind == Kind::Folder;
        places[i].state.store(Armed, std::memory_order_release);
        slot_ = i;
        return;
    }
}

RemovedOnSignal::~RemovedOnSignal() {
    if (slot_ >= 0)
        places[slot_].state.store(Free, std::memory_order_release);
}

} // namespace velmar::platform
