// Loading and saving native files. Saving replaces the old file in one step (platform/Files.h).
#include "nativeformat/NativeFile.h"

#include "model/Document.h"
#include "nativeformat/NativeReader.h"
#include "nativeformat/NativeWriter.h"
#include "platform/Files.h"
#include "platform/Ui.h"
#include "platform/WriteReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

namespace velmar {

namespace {

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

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
    // The header is checked on the first bytes, before a large file is read whole and before the
    // current drawing is given up.
    constexpr std::size_t kHeaderProbe = 4096;
    char head[kHeaderProbe];
    const std::size_t headLength =
        std::fread(head, 1, std::min<std::uintmax_t>(size, kHeaderProbe), file.get());
    if (!HasNativeHeader(std::string_view(head, headLength))) {
        ReportMissingHeader(std::string_view(head, headLength));
        return 0;
    }
    std::unique_ptr<char, FreeDeleter> text(static_cast<char*>(std::malloc(size + 1)));
    if (!text) {
        ShowMessage("Nicht genügend Speicher (%llu Bytes).", static_cast<unsigned long long>(size));
        return 0;
    }
    std::memcpy(text.get(), head, headLength);
    // A text file holds no zero byte: reading stops at the first, and the reader reports the
    // file as damaged there.
    std::size_t read = headLength;
    bool zero = std::memchr(head, 0, headLength) != nullptr;
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    while (!zero && read < size) {
        const std::size_t n =
            std::fread(text.get() + read, 1, std::min<std::uintmax_t>(size - read, kChunk), file.get());
        if (n == 0)
            break;
        zero = std::memchr(text.get() + read, 0, n) != nullptr;
        read += n;
    }
    if (read != size && !zero) {
        ShowMessage("Die Datei '%s' konnte nicht zum Lesen geöffnet werden.", path);
        return 0;
    }
    std::string_view content(text.get(), read);
    content = content.substr(0, content.find('\0'));
    // Read aside first: running out of memory half-way keeps the drawing that is open.
    bool damaged = false;
    try {
        auto loaded = std::make_unique<Document>();
        LoadNativeText(*loaded, content, &damaged);
        doc.Reset();
        doc.SwapDrawing(*loaded);
    } catch (const std::bad_alloc&) {
        ShowMessage("Nicht genug Speicher zum Lesen der Datei '%s'.", path);
        return 0;
    }
    // Saving it unawares would replace the original with the part that was read: closing asks.
    if (damaged)
        doc.GetHistory().MarkChanged();
    doc.FileName.Assign(path);
    return content.size();
}

std::size_t WriteFile(Document& doc, const char* path) {
    String text;
    WriteNative(doc, text);
    if (const platform::WriteResult written = platform::WriteWholeFile(path, text.View()); !written) {
        platform::ReportWriteFailure(path, written,
                                     "Die Datei '%s' konnte nicht zum Schreiben geöffnet werden.");
        return 0;
    }
    doc.FileName.Assign(path);
    doc.GetHistory().MarkSaved();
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
