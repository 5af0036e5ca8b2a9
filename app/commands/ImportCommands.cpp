// The chooser around the picture import.
#include "app/commands/ImportCommands.h"

#include "app/panel/PropertiesPanel.h"
#include "model/Document.h"

#include <string>

namespace velmar {

// Asks for an SVG or DXF file and imports it in the format of the menu command. The filter built
// here also serves the Open chooser in FileCommands.cpp.
platform::FileFilter PictureFileFilter(PictureFormat format) {
    return format == PictureFormat::Svg ? platform::FileFilter{"SVG-Grafik *.svg", "*.svg"}
                                        : platform::FileFilter{"DXF-Zeichnung *.dxf", "*.dxf"};
}

void ImportPictureCommand(Document& document, PictureFormat format) {
    const platform::FileDialogRequest request{
        {PictureFileFilter(format), {"Alle Dateien *.*", "*.*"}}, {}, {}};
    std::string chosen;
    if (!platform::CurrentFileDialogs().AskOpenFileName(request, chosen))
        return;
    // The format is passed on as chosen in the menu, even for a file picked under "Alle Dateien".
    if (ImportPictureFile(document, chosen.c_str(), format))
        RefreshPropertiesPanel(document);
}

} // namespace velmar
