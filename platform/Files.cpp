// Whole-file reading and writing on POSIX; writes go through a temporary file and a rename.
#include "platform/Files.h"

#include "platform/RemovedOnSignal.h"
#include "platform/Temporaries.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace velmar::platform {

bool ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
        out.append(buffer, n);
        if (n < sizeof buffer) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    return ok;
}

namespace {

// The file a save replaces: a symbolic link is followed so that the link stays.
std::filesystem::path SaveTarget(const std::string& path) {
    std::error_code error;
    std::filesystem::path target(path);
    if (std::filesystem::is_symlink(target, error)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
        if (!error)
            return resolved;
    }
    return target;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

WriteResult FailureFromErrno(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return {WriteFailure::DiskFull, error};
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
        return {WriteFailure::Unwritable, error};
    default:
        return {WriteFailure::Failed, error};
    }
}

// Creates a new temporary file beside target, registered for removal on a signal before it
// exists; -1 on failure with errno set. Temporaries that killed writers left there go first.
int CreateTemporary(const std::filesystem::path& target, std::string& name,
                    std::optional<RemovedOnSignal>& removal) {
    static unsigned counter = 0;
    const std::filesystem::path folder = target.parent_path();
    RemoveStaleTemporaries(folder.string());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (folder / TemporaryName(target.filename().string(), ::getpid(), ++counter)).string();
        removal.emplace(name);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0)
            return fd;
        const int error = errno;
        removal.reset();
        if (error != EEXIST) {
            errno = error;
            return -1;
        }
    }
    return -1;
}

// Makes the rename itself durable; a folder that cannot be flushed (some file systems) is no error.
void SyncFolder(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target = SaveTarget(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return {WriteFailure::NotAFile, 0};
    // A file we may not write stays as it is, although the folder would let us replace it.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return {WriteFailure::Unwritable, EACCES};
    std::string temporary;
    std::optional<RemovedOnSignal> removal;
    const int fd = CreateTemporary(target, temporary, removal);
    if (fd < 0)
        return FailureFromErrno(errno);
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    int error = 0;
    if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        std::remove(temporary.c_str());
        return FailureFromErrno(error);
    }
    SyncFolder(target);
    return {};
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

std::string ModulePath() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

} // namespace velmar::platform
