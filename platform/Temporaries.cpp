// A process that no longer exists is one that kill(pid, 0) does not find; a process of another
// user counts as running.
#include "platform/Temporaries.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace velmar::platform {

namespace {

constexpr std::string_view kMark = ".velmar-";
constexpr std::string_view kEnd = ".tmp";

// Signal 0 delivers nothing and just checks that the process can be reached. The check for pid > 0
// comes first because kill takes 0 and negative numbers as process groups; 0 is also the "no such
// name" answer of the parsers below. A failure other than ESRCH, such as EPERM, means the process
// exists.
bool Gone(long pid) {
    return pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The number at the start of text up to the first '-', which must follow it; 0 otherwise.
long LeadingPid(std::string_view text) {
    // "4711-3" gives 4711; "4711", "x-3" and a number too large for long give 0. A leading minus
    // is read as a sign, so callers must still reject results below zero.
    long pid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
    return error == std::errc() && end != text.data() + text.size() && *end == '-' ? pid : 0;
}

} // namespace

std::string TemporaryName(const std::string& fileName, long pid, unsigned n) {
    return "." + fileName + std::string(kMark) + std::to_string(pid) + "-" + std::to_string(n) +
           std::string(kEnd);
}

long ProcessOfTemporary(std::string_view name) {
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(kEnd))
        return 0;
    // The last mark counts, since the file's own name may contain one. A mark at position 0 would
    // leave no file name before it.
    const std::size_t mark = name.rfind(kMark);
    if (mark == std::string_view::npos || mark == 0)
        return 0;
    // For ".a.velmar-12-3.tmp" the mark is at 2 and rest is "12-3". The length can't fall below
    // zero: the mark ends in '-', which kEnd doesn't contain, so the two can't overlap.
    const std::string_view rest =
        name.substr(mark + kMark.size(), name.size() - kEnd.size() - mark - kMark.size());
    const long pid = LeadingPid(rest);
    // Without a dash, find gives npos and dash + 1 wraps to 0, which keeps substr in range; pid is
    // 0 then and settles the result.
    const std::size_t dash = rest.find('-');
    const std::string_view counter = rest.substr(dash + 1);
    unsigned n = 0;
    const auto [end, error] = std::from_chars(counter.data(), counter.data() + counter.size(), n);
    // The counter must fill the rest to its end, so "12-3x" is rejected.
    return pid > 0 && error == std::errc() && end == counter.data() + counter.size() ? pid : 0;
}

void RemoveStaleTemporaries(const std::string& folder) {
    std::error_code error;
    // A folder that can't be opened or read on ends the loop through error, without an exception.
    // An empty folder name means the current directory.
    for (auto it = std::filesystem::directory_iterator(folder.empty() ? "." : folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        if (Gone(ProcessOfTemporary(name)) && it->is_regular_file(ignored))
            std::filesystem::remove(it->path(), ignored);
    }
}

std::string ScratchPrefix(const std::string& prefix, long pid) {
    return prefix + std::to_string(pid) + "-";
}

void RemoveStaleScratchFolders(const std::string& parent, const std::string& prefix) {
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(parent, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        std::error_code ignored;
        // is_directory follows links, so a link to a folder needs the separate test to be left
        // alone.
        if (Gone(LeadingPid(std::string_view(name).substr(prefix.size()))) && it->is_directory(ignored) &&
            !it->is_symlink(ignored))
            std::filesystem::remove_all(it->path(), ignored);
    }
}

std::string MakeScratchFolder(const std::string& parent, const std::string& prefix,
                              std::optional<RemovedOnSignal>& removal) {
    RemoveStaleScratchFolders(parent, prefix);
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    // kLetters takes 63 bytes with its terminating null, so the last index drawn is 61, the '9'.
    std::uniform_int_distribution<int> letter(0, static_cast<int>(sizeof kLetters) - 2);
    const std::string start = (std::filesystem::path(parent) / ScratchPrefix(prefix, ::getpid())).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string folder = start;
        for (int i = 0; i < 8; ++i)
            folder += kLetters[letter(random)];
        // Registering after mkdir would leave a moment in which the folder exists unregistered.
        // removal stays engaged when a path is returned and is empty when none is.
        removal.emplace(folder, RemovedOnSignal::Kind::Folder);
        // mkdir fails on a name that is already taken, so a returned folder is newly made; 0700
        // keeps other users out.
        if (::mkdir(folder.c_str(), 0700) == 0)
            return folder;
        removal.reset();
        if (errno != EEXIST)
            break;
    }
    return {};
}

} // namespace velmar::platform
