// What a drawing file holds, told by its first bytes rather than its name: a native drawing, an
// exchange file (packed in its container or plain), or neither. The editor's open path and
// velmar-cli both ask it.
#pragma once

#include <string>
#include <string_view>

namespace velmar {

enum class DrawingContent { Native, Exchange, Unknown };

// The content of a file that starts with these bytes (the first line is enough).
DrawingContent ContentOfBytes(std::string_view start);
// The content of the file at path; Unknown as well when it cannot be read.
DrawingContent ContentOfFile(const std::string& path);

} // namespace velmar
