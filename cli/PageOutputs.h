// Outputs of velmar-cli that go through the editor's own drawing: a PNG picture painted with the
// screen drawing, and a PDF file printed through the print path.
#pragma once

#include <string>

namespace velmar {
class Document;
}

namespace velmar::cli {

// Both write only on success; false after a message.
bool WritePicture(Document& doc, const std::string& path);
bool WritePdf(Document& doc, const std::string& path);

} // namespace velmar::cli
