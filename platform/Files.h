// Whole-file reading and writing and the program's own path, for the file commands.
#pragma once

#include <string>
#include <string_view>

namespace velmar::platform {

// Reads the whole file into out; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& out);

// How a whole-file write ended.
enum class WriteFailure {
    None,
    Unwritable, // the file or its folder cannot be created or written (no such folder, no right)
    DiskFull,   // the disk or the quota is full
    NotAFile,   // the name is a folder, a FIFO or a device, which a write must not replace
    Failed,     // any other failure of the system; error holds its errno
};

struct WriteResult {
    WriteFailure failure = WriteFailure::None;
    int error = 0;
    explicit operator bool() const { return failure == WriteFailure::None; }
};

// Writes the bytes to a new temporary file beside path (unique name, created exclusively),
// flushes it to disk, renames it over path and flushes the folder, so a failed write keeps the old
// file and a crash leaves the old or the new one. SIGTERM, SIGINT or SIGHUP during the write
// remove the temporary file; one that a killed writer left is removed by the next write into its
// folder. An existing file keeps its permissions, a symbolic link stays a link to the replaced
// file, and a file we may not write is left alone.
WriteResult WriteWholeFile(const std::string& path, std::string_view bytes);
// Whether a file or folder of that name exists.
bool FileExists(const std::string& path);
// The absolute path of the running program; empty when unknown.
std::string ModulePath();

} // namespace velmar::platform
