// Loading and saving native files. Saving writes a temporary file in the target's folder and
// renames it over the target, which replaces the old file in one step.
#include "nativeformat/NativeFile.h"

#include "model/Document.h"
#include "nativeformat/NativeReader.h"
#include "platform/Ui.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velmar {

namespace {

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

void ReportUnwritable(const char* path) {
    ShowMessage("Die Datei '%s' konnte nicht zum Schreiben geöffnet werden.", path);
}

// The file a save replaces: a symbolic link is followed so that the link stays.
std::filesystem::path SaveTarget(const char* path) {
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
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Creates a new temporary file beside target; -1 on failure.
int CreateTemporary(const std::filesystem::path& target, std::string& name) {
    static unsigned counter = 0;
    std::filesystem::path folder = target.parent_path();
    std::string base = "." + target.filename().string() + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = base + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
        name = (folder / candidate).string();
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool ReplaceWith(const std::filesystem::path& target, const char* data, std::size_t size) {
    // A file we may not write stays as it is, although the folder would let us replace it.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        return false;
    std::string temporary;
    int fd = CreateTemporary(target, temporary);
    if (fd < 0)
        return false;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        ::fchmod(fd, existing.st_mode & 07777);
    bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

std::size_t LoadFile(Document& doc, const char* path) {
    std::error_code error;
    std::unique_ptr<std::FILE, FileCloser> file;
    if (std::filesystem::is_regular_file(path, error))
        file.reset(std::fopen(path, "rb"));
    if (!file) {
        ShowMessage("Die Datei '%s' konnte nicht zum Lesen geöffnet werden.", path);
        return 0;
    }
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        ShowMessage("Die Datei '%s' konnte nicht zum Lesen geöffnet werden.", path);
        return 0;
    }
    if (size <= kSmallestNativeFile) {
        ShowMessage("'%s' ist keine Velmar-Datei.", path);
        return 0;
    }
    std::unique_ptr<char, FreeDeleter> text(static_cast<char*>(std::malloc(size + 1)));
    if (!text) {
        ShowMessage("Nicht genügend Speicher (%llu Bytes).", static_cast<unsigned long long>(size));
        return 0;
    }
    std::size_t read = std::fread(text.get(), 1, size, file.get());
    if (read != size) {
        ShowMessage("Die Datei '%s' konnte nicht zum Lesen geöffnet werden.", path);
        return 0;
    }
    std::string_view content(text.get(), read);
    // The header is checked before the current drawing is given up.
    if (!HasNativeHeader(content)) {
        ReportMissingHeader(content);
        return 0;
    }
    doc.Reset();
    LoadNativeText(doc, content);
    doc.FileName.Assign(path);
    return read;
}

std::size_t WriteFile(Document& doc, const char* path) {
    String text;
    doc.WriteNative(text, true);
    if (!ReplaceWith(SaveTarget(path), text.CStr(), text.Length())) {
        ReportUnwritable(path);
        return 0;
    }
    doc.FileName.Assign(path);
    return text.Length();
}

String AddDefaultExtension(const char* path, const char* ext) {
    String result(path);
    std::string_view view = result.View();
    std::size_t dot = view.rfind('.');
    std::size_t separator = view.find_last_of("/\\");
    bool hasExtension =
        dot != std::string_view::npos && (separator == std::string_view::npos || dot > separator);
    if (!hasExtension)
        result.Append(ext);
    return result;
}

} // namespace velmar
