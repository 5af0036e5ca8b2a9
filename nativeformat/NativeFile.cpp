// Loading and saving native files. Saving replaces the old file in one step (platform/Files.h).
#include "nativeformat/NativeFile.h"

#include "model/Document.h"
#include "nativeformat/NativeReader.h"
#include "nativeformat/NativeWriter.h"
#include "platform/Files.h"
#include "platform/Ui.h"
#include "platform/WriteReport.h"

#include <cstdio>
#include <cstdlib>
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
    // Read aside first: running out of memory half-way keeps the drawing that is open.
    try {
        auto loaded = std::make_unique<Document>();
        LoadNativeText(*loaded, content);
        doc.Reset();
        doc.SwapDrawing(*loaded);
    } catch (const std::bad_alloc&) {
        ShowMessage("Nicht genug Speicher zum Lesen der Datei '%s'.", path);
        return 0;
    }
    doc.FileName.Assign(path);
    return read;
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
