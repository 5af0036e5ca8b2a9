// The picture entries of "Datei › Importieren": SVG pictures and DXF drawings into the open one.
#pragma once

#include "import/PictureImport.h"
#include "platform/FileDialogs.h"

namespace velmar {

class Document;

// The chooser entry of one picture format ("SVG-Grafik *.svg").
platform::FileFilter PictureFileFilter(PictureFormat format);
// Asks for a file and adds its picture as one selected group, one history step; a message tells
// what was left out.
void ImportPictureCommand(Document& document, PictureFormat format);

} // namespace velmar
