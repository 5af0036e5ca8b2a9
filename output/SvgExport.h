// SVG export of the whole drawing: the file text, the proposed file name, and writing the file.
#pragma once

#include "core/String.h"
#include "core/Types.h"
#include "output/ExportName.h"

namespace velmar {

class Document;

// The name the save dialog proposes, for the whole run.
RememberedExportName& TheSvgExportName();

// Fills out with the complete SVG text of the drawing (through one SvgWriter).
void BuildSvg(Document& document, String& out);
// The name the save dialog proposes (and from then on keeps proposing).
String SvgExportName(const Document& document);
// Writes the drawing as SVG to the name chosen in the dialog (".svg" added when it has no
// extension). On failure the user is told and false returned; an existing file is then kept.
bool ExportSvgFile(Document& document, const String& chosenName);
// Writes the drawing as SVG to exactly this path (velmar-cli).
bool WriteSvgFile(Document& document, const char* path);

} // namespace velmar
