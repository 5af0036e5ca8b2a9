// The file kinds velmar-cli reads and writes, chosen by the extension of the file name.
#pragma once

#include <string>

namespace velmar {
class Document;
}

namespace velmar::cli {

enum class FileKind { Unknown, Native, Svg, Emf, Exchange, Picture, Pdf };

FileKind KindOfFile(const std::string& path);
// Whether files of the kind can be read (as input) or written (as output).
bool CanRead(FileKind kind);
bool CanWrite(FileKind kind);

// Reads the drawing; false after the engine reported why.
bool ReadDrawing(Document& doc, const std::string& path);
// Writes the drawing; exchange files are packed unless plain. False after a report.
bool WriteDrawing(Document& doc, const std::string& path, bool plain);

} // namespace velmar::cli
