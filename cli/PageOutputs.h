// The picture output of velmar-cli: a PNG picture painted with the screen drawing.
#pragma once

#include "output/PictureLayout.h"

#include <string>

namespace velmar {
class Document;
}

namespace velmar::cli {

// Writes the picture of the options' area (the selected objects alone for the selection) only on
// success; false after a message.
bool WritePicture(Document& doc, const std::string& path, const PictureOptions& options);
// The background a word names: "transparent", "white", "black" or six hexadecimal digits with red
// first (a leading '#' allowed); false for others.
bool BackgroundOfWord(const std::string& word, PictureOptions& options);

} // namespace velmar::cli
