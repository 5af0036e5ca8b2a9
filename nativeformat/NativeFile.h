// Drawing files on disk: loading a native file into the document and saving it safely.
// Messages reach the user through ShowMessage (platform/Ui.h).
#pragma once

#include "core/String.h"
#include "core/Types.h"

#include <cstddef>

namespace velmar {

class Document;

// Reads the native file at path into doc and returns the number of bytes read. The drawing is
// replaced only once the file is open, large enough and starts with the header line; otherwise a
// message is shown, doc stays as it was and the result is 0. The caller updates the window title.
std::size_t LoadFile(Document& doc, const char* path);
// Writes doc to path through a temporary file beside it that then replaces the target, so a
// failed save keeps the old file. Returns the bytes written; 0 with a message on failure, the
// file name of doc then unchanged. The caller updates the window title.
std::size_t WriteFile(Document& doc, const char* path);
// path unchanged when its last component has an extension, else path followed by ext.
String AddDefaultExtension(const char* path, const char* ext);

// Files of this size or less cannot be drawings.
constexpr std::size_t kSmallestNativeFile = 20;

} // namespace velmar
