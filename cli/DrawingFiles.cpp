// Reading and writing drawings by file kind through the engine's own file functions.
#include "cli/DrawingFiles.h"

#include "cli/PageOutputs.h"

#include "exchange/ExchangeFile.h"
#include "model/Document.h"
#include "nativeformat/NativeFile.h"
#include "output/EmfExport.h"
#include "output/SvgExport.h"

#include <algorithm>
#include <cctype>

namespace velmar::cli {

namespace {

std::string LowerExtension(const std::string& path) {
    std::size_t dot = path.rfind('.');
    std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

} // namespace

FileKind KindOfFile(const std::string& path) {
    std::string ext = LowerExtension(path);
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
    return FileKind::Unknown;
}

bool CanRead(FileKind kind) {
    return kind == FileKind::Native || kind == FileKind::Exchange;
}

bool CanWrite(FileKind kind) {
    return kind != FileKind::Unknown;
}

bool ReadDrawing(Document& doc, const std::string& path) {
    switch (KindOfFile(path)) {
    case FileKind::Native:
        return LoadFile(doc, path.c_str()) > 0;
    case FileKind::Exchange:
        return ImportExchangeFile(doc, path.c_str());
    default:
        return false;
    }
}

bool WriteDrawing(Document& doc, const std::string& path, bool plain) {
    switch (KindOfFile(path)) {
    case FileKind::Native:
        return WriteFile(doc, path.c_str()) > 0;
    case FileKind::Svg:
        return WriteSvgFile(doc, path.c_str());
    case FileKind::Emf:
        return WriteEmfFile(doc, path.c_str());
    case FileKind::Exchange:
        return WriteExchangeFile(doc, path.c_str(), !plain);
    case FileKind::Picture:
        return WritePicture(doc, path);
    case FileKind::Pdf:
        return WritePdf(doc, path);
    default:
        return false;
    }
}

} // namespace velmar::cli
