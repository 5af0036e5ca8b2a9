// The drawing as a picture file (PNG), painted with the screen drawing: the area and size the
// options ask for, without page frame, guide lines or marks, smooth as the document's display
// option says, on the background colour or transparent, with the resolution in its pHYs chunk.
#pragma once

#include "output/PictureFile.h"
#include "output/PictureLayout.h"

#include <string>

namespace velmar {
class Document;
}

namespace velmar::platform {

// The PNG file of the layout's picture of the document, made in memory so that writing it out can
// replace an old file in one step. False when the picture cannot be encoded; std::bad_alloc,
// before Qt starts, when the memory for it is not at hand.
bool RenderPicture(Document& document, const PictureLayout& layout, const PictureOptions& options,
                   std::string& png);
// The same for the options' area and size; false as well when the area is empty or the picture
// would be too large (PictureBox, LayOutPicture).
bool RenderDrawingPicture(Document& document, const PictureOptions& options, std::string& png);

// The picture renderer of the programs (painting on the offscreen platform when there is no Qt
// application yet).
class QtPictureRenderer : public PictureRenderer {
public:
    bool RenderPng(Document& document, const PictureLayout& layout, const PictureOptions& options,
                   std::string& png) override;
};

// Installs one QtPictureRenderer for the process.
void InstallQtPictureRenderer();

} // namespace velmar::platform
