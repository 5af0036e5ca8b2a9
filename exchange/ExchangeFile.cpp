// Writing and reading exchange files.
#include "exchange/ExchangeFile.h"

#include "core/Bytes.h"
#include "exchange/CompressedContainer.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ExchangeState.h"
#include "exchange/ExchangeWriter.h"
#include "model/Document.h"
#include "model/Layer.h"
#include "nativeformat/NativeFile.h"
#include "output/ExportName.h"
#include "platform/Files.h"
#include "platform/Ui.h"
#include "platform/WriteReport.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <string>

namespace velmar {

namespace {

// Moves exchange texts between drawing and disk. Export builds the whole text, packs it if asked,
// and hands the finished bytes to the file writer. Import checks the start of the file, loads it,
// unpacks a container and passes the text to the exchange reader; bytes already in memory join
// that path at the unpacking. Both imports run inside a wrapper that removes the objects added so
// far when memory runs out. The proposed file name is kept in the run's shared state.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The length tests come first because a short file fills only part of start.
bool IsExchangeStart(const u8* start, std::size_t length) {
    return (length >= 4 && IsContainer(start)) || (length >= 5 && std::memcmp(start, "% JGS", 5) == 0);
}

// Reads the whole file into bytes with a zero behind them; false after telling the user.
bool ReadExchangeBytes(const char* path, cBytes& bytes) {
    // Only a plain file: a FIFO would block the read, a folder has no size.
    std::error_code error;
    std::unique_ptr<std::FILE, FileCloser> file;
    if (std::filesystem::is_regular_file(path, error))
        file.reset(std::fopen(path, "rb"));
    if (!file) {
        ShowMessage("Die Datei %s konnte nicht zum Lesen geöffnet werden.", path);
        return false;
    }
    // Stays -1 when the end cannot be reached, which the size check below refuses.
    long size = -1;
    if (std::fseek(file.get(), 0, SEEK_END) == 0)
        size = std::ftell(file.get());
    std::rewind(file.get());
    // The start tells a packed or plain exchange file before a large file is read whole.
    u8 start[5] = {};
    const std::size_t started = std::fread(start, 1, sizeof start, file.get());
    if (!IsExchangeStart(start, started)) {
        ShowMessage("Die Grafik wurde nicht erkannt.");
        return false;
    }
    std::rewind(file.get());
    // The negative case is tested before the cast to unsigned. The largest u32 value is excluded
    // as well, since the extra byte for the zero would wrap 4294967295 to 0.
    if (size < 0 || static_cast<unsigned long>(size) >= std::numeric_limits<u32>::max() ||
        !bytes.Reserve(static_cast<u32>(size) + 1)) {
        ShowMessage("Nicht genug Speicher (%u) zum Lesen der Datei.", static_cast<u32>(size));
        return false;
    }
    const std::size_t read = std::fread(bytes.Data(), 1, static_cast<std::size_t>(size), file.get());
    // The zero goes behind the bytes really read, which may be fewer than size, and is not counted
    // in the length.
    bytes.Data()[read] = 0;
    bytes.SetLength(static_cast<u32>(read));
    return true;
}

} // namespace

String ExchangeExportName(const Document& document) {
    // A reference, so a name set here stays in the run: later calls return it even for another
    // document.
    String& name = TheExchangeRun().LastName();
    if (name.IsEmpty())
        name = ProposedExportName(document.FileName, "g");
    if (name.IsEmpty())
        name.Assign("Grafik.g");
    return name;
}

String ExchangeImportName() {
    return TheExchangeRun().LastName();
}

bool ExportExchangeFile(Document& document, const String& chosenName, bool packed) {
    const String path = AddDefaultExtension(chosenName.CStr(), ".g");
    return WriteExchangeFile(document, path.CStr(), packed);
}

bool WriteExchangeFile(Document& document, const char* path, bool packed) {
    // Text and container are complete before the path is touched, so a failed packing leaves an
    // existing file alone.
    const String text = WriteExchangeDocument(document);
    std::string bytes;
    if (packed) {
        cBytes container;
        if (!PackContainer(container, text.CStr(), text.Length()))
            return false;
        bytes.assign(reinterpret_cast<const char*>(container.Data()), container.Length());
    } else {
        bytes.assign(text.View());
    }
    if (const platform::WriteResult written = platform::WriteWholeFile(path, bytes); !written) {
        platform::ReportWriteFailure(path, written, "%s konnte nicht zum Schreiben geöffnet werden.");
        return false;
    }
    return true;
}

namespace {

// Takes out the objects an import added behind the first count children of layer.
void DropImported(Layer& layer, u32 count) {
    // Goes from the last child backwards; the temporary unique_ptr deletes each detached object at
    // once. With count 5 and 8 children, those at 7, 6 and 5 go.
    while (layer.ChildCount() > count)
        std::unique_ptr<GraphicObject>(layer.Detach(layer.ChildAt(layer.ChildCount() - 1)));
}

bool ReadExchangeText(Document& document, cBytes& bytes, const char* name) {
    if (!UnpackContainer(bytes)) {
        ShowMessage("Die Daten der Datei %s wurden nicht erkannt.", name);
        return false;
    }
    String text;
    // Empty content skips the copy and reaches the reader as an empty text, which is refused there
    // for lacking the header.
    if (bytes.Length() > 0 && !text.Assign(reinterpret_cast<const char*>(bytes.Data()), bytes.Length())) {
        ShowMessage("Nicht genug Speicher (%u) zum Kopieren der Datei.", bytes.Length());
        return false;
    }
    return ReadExchangeDocument(document, text);
}

// Runs read; when memory runs out, what was read so far goes again, so the drawing stays as it was.
template <typename Read>
bool ImportKeepingTheDrawing(Document& document, const char* name, const Read& read) {
    // Layer and count are noted before reading starts, because the new objects are recognised only
    // by their position behind the old children.
    Layer* layer = document.CurrentLayer();
    const u32 before = layer ? layer->ChildCount() : 0;
    try {
        return read();
    } catch (const std::bad_alloc&) {
        if (layer)
            DropImported(*layer, before);
        ShowMessage("Nicht genug Speicher zum Lesen der Datei %s.", name);
        return false;
    }
}

} // namespace

bool ImportExchangeFile(Document& document, const char* path) {
    // The buffer lives inside the callback, so it is already released by the unwinding when the
    // out-of-memory handler runs.
    return ImportKeepingTheDrawing(document, path, [&] {
        cBytes bytes;
        return ReadExchangeBytes(path, bytes) && ReadExchangeText(document, bytes, path);
    });
}

bool ImportExchangeBytes(Document& document, cBytes& bytes, const char* name) {
    return ImportKeepingTheDrawing(document, name, [&] { return ReadExchangeText(document, bytes, name); });
}

} // namespace velmar
