// Whole-file reading and writing and the program's own path, for the file commands.
#pragma once

#include <string>
#include <string_view>

namespace velmar::platform {

// Reads the whole file into out; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& out);
// Writes the bytes to a temporary file beside path, flushes it to disk and renames it over path,
// so a failed write keeps the old file. An existing file keeps its permissions, a symbolic link
// stays a link to the replaced file, and a file we may not write is left alone. False when the
// file cannot be created or written.
bool WriteWholeFile(const std::string& path, std::string_view bytes);
// Whether a file or folder of that name exists.
bool FileExists(const std::string& path);
// The absolute path of the running program; empty when unknown.
std::string ModulePath();

} // namespace velmar::platform
