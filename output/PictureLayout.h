// What a picture of the drawing shows and how large it is: the area (the page, the drawing or the
// selected objects), the resolution or a side in pixels, and the background.
#pragma once

#include "core/Matrix.h"
#include "core/Rect.h"
#include "core/Types.h"

#include <string>

namespace velmar {

class Document;

enum class PictureArea { Page, Drawing, Selection };

struct PictureOptions {
    // Pixels per inch, also written into the picture so that it is placed at its true size.
    double dpi = 96;
    // A side in pixels (0: from dpi); with one side given the other follows the aspect, with both
    // the area is fitted into them and centred.
    int width = 0;
    int height = 0;
    bool transparent = false;
    u32 background = 0xFFFFFF; // colour word, red in the low byte
    PictureArea area = PictureArea::Drawing;
};

// The longest side a picture may have, in pixels.
inline constexpr int kLargestPictureSide = 20000;
// The margin around the drawing or the selection, in pixels; the page has none.
inline constexpr int kPictureMarginPixels = 10;

struct PictureLayout {
    int width = 0;
    int height = 0;
    // Document points to pixels, y downwards.
    Matrix view;
    // The resolution the picture is drawn at (the one of its size when a side is given).
    double dpi = 96;
};

// The page, in points.
inline constexpr Rect kPictureAreaPage{0, 842, 595, 0};

// The area's box in points; false when it has no extent (an empty drawing, no selection).
bool PictureBox(Document& document, PictureArea area, Rect& box);
// The layout of a picture of box; false, with problem saying why in German, when a side would be
// larger than kLargestPictureSide or is not a number.
bool LayOutPicture(const Rect& box, const PictureOptions& options, PictureLayout& layout,
                   std::string& problem);
// The word of the command line for an area ("page", "drawing", "selection"); false for others.
bool PictureAreaOfWord(const std::string& word, PictureArea& area);

} // namespace velmar
