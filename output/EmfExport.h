// Enhanced-metafile export of the whole drawing: the proposed name, the recording, the file.
#pragma once

#include "core/Matrix.h"
#include "core/Rect.h"
#include "core/String.h"
#include "output/ExportName.h"

namespace velmar {

class Document;

namespace platform {
class MetafileContext;
}

// The name the save dialog proposes, for the whole run.
RememberedExportName& TheEmfExportName();

// The name the save dialog proposes (and from then on keeps proposing).
String EmfExportName(const Document& document);
// Document points to logical units for drawing bounds b (with pen widths): 20 units a point,
// y downwards, the top-left corner one point in from the origin.
Matrix EmfMatrix(const Rect& b);
// Records the drawing into dc: the mapping to a 96-dpi reference, text on its baseline, a
// transparent background, every object (hidden ones too), and the stock objects back at the end.
void RenderEmf(Document& document, platform::MetafileContext& dc);
// Writes the drawing as EMF to the name chosen in the dialog (".emf" added when it has no
// extension). On failure the user is told and false returned; an existing file is then kept.
bool ExportEmfFile(Document& document, const String& chosenName);
// Writes the drawing as EMF to exactly this path (velmar-cli).
bool WriteEmfFile(Document& document, const char* path);

} // namespace velmar
