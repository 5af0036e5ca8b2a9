// The drawing as a picture file (PNG), painted with the screen drawing at 100 % zoom: the
// bounds of the drawing with a margin, on white, without page frame, guide lines or marks;
// smooth as the document's display option says.
#pragma once

#include <string>

namespace velmar {
class Document;
}

namespace velmar::platform {

// The longest side a picture may have, in pixels.
constexpr int kLargestPictureSide = 20000;

// The pixel size of the drawing's picture; false when the drawing has no extent or the picture
// would be larger than kLargestPictureSide (also for bounds that are not finite numbers).
bool DrawingPictureSize(Document& document, int& width, int& height);

// The PNG file of the drawing, made in memory so that writing it out can replace an old file in
// one step. False when the drawing has no picture size (above) or the picture cannot be encoded;
// std::bad_alloc, before Qt starts, when the memory for it is not at hand.
bool RenderDrawingPicture(Document& document, std::string& png);

} // namespace velmar::platform
