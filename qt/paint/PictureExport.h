// The drawing as a picture file (PNG) as it looks (true pen widths and dashes, as the SVG and PDF
// exports): the bounds of the drawing with a margin, on white, without page frame, guide lines,
// marks or hotspots; at 100 % zoom and smooth as the document's display option says unless the
// options say otherwise.
#pragma once

#include "core/Types.h"

#include <string>

namespace velmar {
class Document;
}

namespace velmar::platform {

// The longest side a picture may have, in pixels.
constexpr int kLargestPictureSide = 20000;

// How the picture is made; new choices come as fields with the old behaviour as their default.
struct PictureOptions {
    // Pixels per point: the screen's at 100 % zoom.
    double pixelsPerPoint = 1.763884097222222;
    // Pixels of background around the drawing's bounds on every side.
    int margin = 10;
    // The background, a colour word (red in the low byte).
    u32 background = 0xFFFFFF;
    bool smooth = true;
};

// The options of a picture of document: the defaults, smooth as its display option says.
PictureOptions DrawingPictureOptions(const Document& document);

// The pixel size of the drawing's picture; false when the drawing has no extent or the picture
// would be larger than kLargestPictureSide (also for bounds that are not finite numbers).
bool DrawingPictureSize(Document& document, const PictureOptions& options, int& width, int& height);
bool DrawingPictureSize(Document& document, int& width, int& height);

// The PNG file of the drawing, made in memory so that writing it out can replace an old file in
// one step. False when the drawing has no picture size (above) or the picture cannot be encoded;
// std::bad_alloc, before Qt starts, when the memory for it is not at hand.
bool RenderDrawingPicture(Document& document, const PictureOptions& options, std::string& png);
bool RenderDrawingPicture(Document& document, std::string& png);

} // namespace velmar::platform
