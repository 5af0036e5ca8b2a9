// The drawing as a picture file (PNG), painted with the screen drawing at 100 % zoom: the
// bounds of the drawing with a margin, on white, without page frame, guide lines or marks.
#pragma once

namespace velmar {
class Document;
}

namespace velmar::platform {

// False when the drawing has no extent, the picture would be unreasonably large, or the file
// cannot be written.
bool WriteDrawingPicture(Document& document, const char* path);

} // namespace velmar::platform
