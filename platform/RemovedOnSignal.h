// Files and folders that must not outlive the program when SIGTERM, SIGINT or SIGHUP ends it (a
// temporary file being written, a scratch folder). While a RemovedOnSignal for a path lives, such
// a signal removes the path, then ends the program as the signal would have. A signal the program
// ignores or handles itself is left to it.
#pragma once

#include <string>

namespace velmar::platform {

class RemovedOnSignal {
public:
    enum class Kind { File, Folder };

    // The path is copied now: the signal handler may only unlink what is already at hand. A path
    // longer than the system's limit is not registered.
    explicit RemovedOnSignal(const std::string& path, Kind kind = Kind::File);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

    // Whether the signals would remove the path (false when all places are taken).
    bool Registered() const { return slot_ >= 0; }

private:
    int slot_ = -1;
};

} // namespace velmar::platform
