// Reading and writing drawings by file kind through the engine's own file functions.
#include "cli/DrawingFiles.h"

#include "cli/PageOutputs.h"

#include "core/Bytes.h"
#include "exchange/DrawingContent.h"
#include "exchange/ExchangeFile.h"
#include "import/PictureImport.h"
#include "model/Document.h"
#include "nativeformat/NativeFile.h"
#include "nativeformat/NativeReader.h"
#include "output/EmfExport.h"
#include "output/SvgExport.h"
#include "platform/Files.h"
#include "platform/RemovedOnSignal.h"
#include "platform/Temporaries.h"
#include "platform/Ui.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

namespace velmar::cli {

namespace {

// Reads and writes drawings by choosing the engine function that fits the kind of file. For
// reading, the extension picks the reader, and a name that does not settle it leaves the choice to
// the content; standard input has no name, so its bytes alone decide. For writing, the caller
// gives the kind: an ordinary file is written directly, while standard output, pipes and devices
// get finished bytes that were first made in a scratch file. Success or failure travels back up as
// a bool.
std::string LowerExtension(const std::string& path) {
    std::size_t dot = path.rfind('.');
    std::size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder, so "v1.2/plan" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot);
    // The unsigned char parameter matters: tolower is undefined for negative values, which the
    // bytes of an umlaut can be where char is signed.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

} // namespace

const char* ExtensionOf(FileKind kind) {
    switch (kind) {
    case FileKind::Native:
        return ".velMar";
    case FileKind::Svg:
        return ".svg";
    case FileKind::Emf:
        return ".emf";
    case FileKind::Exchange:
        return ".g";
    case FileKind::Picture:
        return ".png";
    case FileKind::Pdf:
        return ".pdf";
    default:
        return "";
    }
}

namespace {

bool ReadStandardInput(Document& doc) {
    std::string bytes;
    char block[1 << 16];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, stdin)) > 0;)
        bytes.append(block, n);
    // A count of zero ends the loop both at the end of input and on a read error; only ferror
    // tells them apart.
    if (std::ferror(stdin)) {
        ShowMessage("Die Standardeingabe konnte nicht gelesen werden.");
        return false;
    }
    // Whatever lacks the native header is taken for an exchange file; SVG and DXF are not tried
    // here.
    if (HasNativeHeader(bytes))
        return LoadNativeText(doc, bytes);
    cBytes exchange;
    // The size is checked before it is narrowed to u32, and the limit itself is refused so that
    // the extra byte for the closing zero cannot wrap the sum to 0.
    if (bytes.size() >= std::numeric_limits<u32>::max() ||
        !exchange.Reserve(static_cast<u32>(bytes.size()) + 1) ||
        !exchange.Append(bytes.data(), static_cast<u32>(bytes.size()))) {
        ShowMessage("Nicht genug Speicher (%llu) zum Lesen der Standardeingabe.",
                    static_cast<unsigned long long>(bytes.size()));
        return false;
    }
    // The zero goes into the extra reserved byte just behind the content, so the length still
    // counts only what was read.
    exchange.Data()[exchange.Length()] = 0;
    return ImportExchangeBytes(doc, exchange, "(Standardeingabe)");
}

bool WriteFileOfKind(Document& doc, const std::string& path, FileKind kind, const OutputOptions& options) {
    switch (kind) {
    case FileKind::Native:
        return WriteFile(doc, path.c_str()) > 0;
    case FileKind::Svg:
        return WriteSvgFile(doc, path.c_str());
    case FileKind::Emf:
        return WriteEmfFile(doc, path.c_str());
    case FileKind::Exchange:
        return WriteExchangeFile(doc, path.c_str(), !options.plain);
    case FileKind::Picture:
        return WritePicture(doc, path, options.picture);
    case FileKind::Pdf:
        return WritePdfFile(doc, options.page, path.c_str());
    default:
        return false;
    }
}

// The file is made in a private scratch folder first, so a stream gets the very bytes a file
// would hold, and nothing when making it fails.
bool MakeBytes(Document& doc, FileKind kind, const OutputOptions& options, std::string& bytes) {
    std::error_code error;
    const std::filesystem::path scratch = std::filesystem::temp_directory_path(error);
    std::optional<platform::RemovedOnSignal> folderRemoval;
    const std::string folder =
        error ? std::string() : platform::MakeScratchFolder(scratch.string(), "velmar-cli-", folderRemoval);
    if (folder.empty()) {
        ShowMessage("Für die Ausgabe konnte kein Arbeitsordner angelegt werden.");
        return false;
    }
    const std::string path = folder + "/out" + ExtensionOf(kind);
    const platform::RemovedOnSignal fileRemoval(path); // before it exists, as the folder
    // The bytes are read back only if the writer succeeded, and the result is kept until the
    // folder is gone, which happens either way.
    const bool made = WriteFileOfKind(doc, path, kind, options) && platform::ReadWholeFile(path, bytes);
    std::filesystem::remove_all(folder, error);
    return made;
}

// The flush is part of the test because fwrite may only fill the buffer, and a full disk or closed
// pipe would then show up later.
bool WriteStream(FILE* stream, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
}

bool WriteStandardOutput(Document& doc, FileKind kind, const OutputOptions& options) {
    std::string bytes;
    if (!MakeBytes(doc, kind, options, bytes))
        return false;
    if (!WriteStream(stdout, bytes)) {
        ShowMessage("Die Standardausgabe konnte nicht geschrieben werden.");
        return false;
    }
    return true;
}

// A device or a pipe that exists is written as it is: it cannot be replaced by a renamed file.
bool IsStreamOutput(const std::string& path) {
    // With the error code a failed lookup does not throw. A path that does not exist yet gives
    // false and is written as an ordinary file. Links are followed, so a link to a device counts
    // as a device.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
           !std::filesystem::is_directory(status);
}

bool WriteStreamOutput(Document& doc, const std::string& path, FileKind kind, const OutputOptions& options) {
    std::string bytes;
    // The drawing is finished before the target is opened, so a failed export sends nothing to the
    // pipe or device.
    if (!MakeBytes(doc, kind, options, bytes))
        return false;
    std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!stream || !WriteStream(stream.get(), bytes)) {
        ShowMessage("%s konnte nicht zum Schreiben geöffnet werden.", path.c_str());
        return false;
    }
    return true;
}

// An SVG or DXF file told by its first bytes, whatever its name.
std::optional<PictureFormat> PictureFormatOfFile(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return std::nullopt;
    char start[4096];
    // A file shorter than the block is fine, since only the n bytes read are passed on.
    const std::size_t n = std::fread(start, 1, sizeof start, file.get());
    return PictureFormatOfContent(std::string_view(start, n));
}

bool ReadByContent(Document& doc, const std::string& path) {
    switch (ContentOfFile(path)) {
    case DrawingContent::Native:
        return LoadFile(doc, path.c_str()) > 0;
    case DrawingContent::Exchange:
        return ImportExchangeFile(doc, path.c_str());
    case DrawingContent::Unknown:
        break;
    }
    // The detected format is handed over with the path, because the name has already failed to
    // tell it.
    if (const std::optional<PictureFormat> picture = PictureFormatOfFile(path))
        return OpenPictureFile(doc, path.c_str(), picture);
    if (!std::filesystem::exists(path))
        ShowMessage("Die Datei '%s' konnte nicht zum Lesen geöffnet werden.", path.c_str());
    else
        ShowMessage("'%s' ist weder eine Velmar-Datei noch eine Austauschdatei.", path.c_str());
    return false;
}

} // namespace

FileKind KindOfFormat(const std::string& word) {
    // The word must be a bare extension: "svg" becomes ".svg" and is looked up like a file name.
    // Without the test for dots and slashes, "plan.svg" would pass as a format too.
    return word.empty() || word.find_first_of("./") != std::string::npos ? FileKind::Unknown
                                                                         : KindOfFile("." + word);
}

FileKind KindOfFile(const std::string& path) {
    std::string ext = LowerExtension(path);
    // The extension is already in lower case here, so ".velMar" matches as well.
    if (ext == ".velmar")
        return FileKind::Native;
    if (ext == ".svg")
        return FileKind::Svg;
    if (ext == ".emf")
        return FileKind::Emf;
    if (ext == ".g" || ext == ".jgs")
        return FileKind::Exchange;
    if (ext == ".png")
        return FileKind::Picture;
    if (ext == ".pdf")
        return FileKind::Pdf;
    if (ext == ".dxf")
        return FileKind::Dxf;
    return FileKind::Unknown;
}

bool CanRead(FileKind kind) {
    return kind == FileKind::Native || kind == FileKind::Exchange || kind == FileKind::Svg ||
           kind == FileKind::Dxf;
}

// Must agree with the cases of WriteFileOfKind, which returns false without a message for a kind
// it does not know.
bool CanWrite(FileKind kind) {
    return kind != FileKind::Unknown && kind != FileKind::Dxf;
}

bool ReadDrawing(Document& doc, const std::string& path) {
    if (IsStandardStream(path))
        return ReadStandardInput(doc);
    switch (KindOfFile(path)) {
    case FileKind::Native:
        return LoadFile(doc, path.c_str()) > 0;
    case FileKind::Exchange:
        return ImportExchangeFile(doc, path.c_str());
    case FileKind::Svg:
    case FileKind::Dxf:
        return OpenPictureFile(doc, path.c_str());
    // Also reached by names ending in .emf, .png or .pdf, which have no reader of their own; a
    // native drawing under such a name still opens by its content.
    default:
        return ReadByContent(doc, path);
    }
}

bool WriteDrawing(Document& doc, const std::string& path, FileKind kind, const OutputOptions& options) {
    // Tested before the file system is asked, so the word for a standard stream is not looked up
    // as a path.
    if (IsStandardStream(path))
        return WriteStandardOutput(doc, kind, options);
    if (IsStreamOutput(path))
        return WriteStreamOutput(doc, path, kind, options);
    return WriteFileOfKind(doc, path, kind, options);
}

} // namespace velmar::cli
