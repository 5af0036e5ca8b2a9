// The file kinds velmar-cli reads and writes, chosen by the extension of the file name or by a
// format word; "-" stands for standard input or output.
#pragma once

#include "output/PdfDocument.h"
#include "output/PictureLayout.h"

#include <string>

namespace velmar {
class Document;
}

namespace velmar::cli {

enum class FileKind { Unknown, Native, Svg, Emf, Exchange, Picture, Pdf, Dxf };

FileKind KindOfFile(const std::string& path);
// The kind a format word names: an extension without its dot, in any letter case ("svg", "jgs").
FileKind KindOfFormat(const std::string& word);
// The name for standard input and output.
inline bool IsStandardStream(const std::string& path) {
    return path == "-";
}
// The extension of files of the kind, with its dot (".g" for exchange files).
const char* ExtensionOf(FileKind kind);
// Whether files of the kind can be read (as input) or written (as output).
bool CanRead(FileKind kind);
bool CanWrite(FileKind kind);

// Reads the drawing; from standard input a native file is told by its header, anything else is
// read as an exchange file; a file of another extension is read by what it holds. False after
// the engine reported why.
bool ReadDrawing(Document& doc, const std::string& path);
// How the outputs are made: exchange files packed unless plain, the page of a PDF file, the area,
// size and background of a picture.
struct OutputOptions {
    bool plain = false;
    PdfPage page = PdfPage::Drawing;
    PictureOptions picture;
};

// Writes the drawing as a file of the kind. On standard output the bytes are exactly those of the
// file. False after a report.
bool WriteDrawing(Document& doc, const std::string& path, FileKind kind, const OutputOptions& options);

} // namespace velmar::cli
