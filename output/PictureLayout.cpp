// The box, size and view matrix of a picture of the drawing.
#include "output/PictureLayout.h"

#include "model/Document.h"
#include "model/GraphicObject.h"

#include <algorithm>
#include <cmath>

namespace velmar {

namespace {

// Turns a choice of area into a box in document points, then that box and the options into a pixel
// size, a scale and a view matrix. PictureBox comes first, and its box is meant for LayOutPicture
// only when it returned true. Nothing is kept between calls: results go out through reference
// parameters, and the return value tells whether they count.
constexpr double kPointsPerInch = 72.0;

// A far object makes the picture too large, not the drawing empty.
bool HasExtent(Rect& box) {
    // The clamped box is written back, so the caller lays out the extent tested here. Equal edges
    // pass: a horizontal line has no height but can still be drawn.
    box = ClampedExtent(box);
    return box.left <= box.right && box.bottom <= box.top && std::isfinite(box.Width()) &&
           std::isfinite(box.Height());
}

} // namespace

bool PictureBox(Document& document, PictureArea area, Rect& box) {
    switch (area) {
    case PictureArea::Page:
        box = kPictureAreaPage;
        return true;
    case PictureArea::Drawing:
        document.GetBounds(box, true);
        return HasExtent(box);
    case PictureArea::Selection:
        // Stays empty when nothing is selected or no object reports bounds, and HasExtent then
        // returns false.
        box = kEmptyBounds;
        for (GraphicObject* object : document.Selection) {
            Rect one = kEmptyBounds;
            if (object->GetBounds(one, true))
                box.Include(one);
        }
        return HasExtent(box);
    }
    return false;
}

bool LayOutPicture(const Rect& box, const PictureOptions& options, PictureLayout& layout,
                   std::string& problem) {
    const int margin = options.area == PictureArea::Page ? 0 : kPictureMarginPixels;
    double scale = options.dpi / kPointsPerInch; // pixels per point
    // Keeps the divisions below from dividing by zero when the box is flat.
    const double w = std::max(box.Width(), 1e-9), h = std::max(box.Height(), 1e-9);
    // The smaller ratio lets both sides fit: a 200 by 100 box in 420 by 420 with margin 10 gives
    // min(2, 4) = 2.
    if (options.width > 0 && options.height > 0)
        scale = std::min((options.width - 2 * margin) / w, (options.height - 2 * margin) / h);
    else if (options.width > 0)
        scale = (options.width - 2 * margin) / w;
    else if (options.height > 0)
        scale = (options.height - 2 * margin) / h;
    // The page at 96 dpi has scale 1.3333, so 595 by 842 points become 794 by 1123 pixels.
    const double width = options.width > 0 ? options.width : std::ceil(w * scale) + 2 * margin;
    const double height = options.height > 0 ? options.height : std::ceil(h * scale) + 2 * margin;
    // Written so that sizes that are not numbers fail as well.
    if (!(width <= kLargestPictureSide && height <= kLargestPictureSide)) {
        problem = "Die Zeichnung ist zu groß für ein Bild (höchstens " + std::to_string(kLargestPictureSide) +
                  " Pixel je Seite).";
        return false;
    }
    // A given side of 20 pixels or less is used up by two margins of 10, which leaves a scale of
    // zero or below.
    if (!(scale > 0)) {
        problem = "Das Bild ist zu klein für die Zeichnung und ihren Rand von " +
                  std::to_string(kPictureMarginPixels) + " Pixeln.";
        return false;
    }
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.dpi = scale * kPointsPerInch;
    // The box centred in the picture (it fills it but for the margin unless both sides are given).
    const double left = (layout.width - box.Width() * scale) / 2;
    const double top = (layout.height - box.Height() * scale) / 2;
    // Flips y, so box.top lands on pixel row top and lower points get larger y.
    layout.view = Matrix{scale, 0, 0, -scale, left - box.left * scale, top + box.top * scale};
    return true;
}

bool PictureAreaOfWord(const std::string& word, PictureArea& area) {
    static const struct {
        const char* word;
        PictureArea area;
    } kWords[] = {{"page", PictureArea::Page},
                  {"drawing", PictureArea::Drawing},
                  {"selection", PictureArea::Selection}};
    for (const auto& entry : kWords)
        if (word == entry.word) {
            area = entry.area;
            return true;
        }
    return false;
}

} // namespace velmar
