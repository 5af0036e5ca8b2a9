// The picture output of velmar-cli: a PNG picture painted with the screen drawing.
#pragma once

#include <string>

namespace velmar {
class Document;
}

namespace velmar::cli {

// Writes only on success; false after a message.
bool WritePicture(Document& doc, const std::string& path);

} // namespace velmar::cli
