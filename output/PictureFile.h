// The PNG picture of a drawing as a file: the area, size and background the options ask for,
// painted by the installed picture renderer (Qt's, in the programs) without the selection's marks.
#pragma once

#include "core/String.h"
#include "output/PictureLayout.h"

#include <string>

namespace velmar {

class Document;

class PictureRenderer {
public:
    virtual ~PictureRenderer() = default;
    // The PNG file of the layout's picture of document in png; false when it cannot be made.
    virtual bool RenderPng(Document& document, const PictureLayout& layout, const PictureOptions& options,
                           std::string& png) = 0;
};

// The renderer in use; without one installed none (no picture is made).
PictureRenderer& CurrentPictureRenderer();
// Installs a renderer (not owned); null restores the missing one.
void SetPictureRenderer(PictureRenderer* renderer);

// The picture in png; false after a message (empty area, nothing selected, too large).
bool BuildPicture(Document& document, const PictureOptions& options, std::string& png);
// Writes the picture to exactly this path; false after a message, an existing file then kept.
bool WritePictureFile(Document& document, const PictureOptions& options, const char* path);
// The name the save dialog proposes: the drawing's name with the extension png.
String PictureExportName(const Document& document);

} // namespace velmar
