// The export and import menu commands: SVG, EMF, PDF and PNG (each after a small dialog of its
// page or picture), exchange export (packed, or plain with Shift+Ctrl held
// at the confirmation) and exchange import, each with its file chooser and proposed name.
#pragma once

namespace velmar {

class Document;

void ExportSvgCommand(Document& document);
void ExportEmfCommand(Document& document);
void ExportPdfCommand(Document& document);
void ExportPngCommand(Document& document);
void ExportExchangeCommand(Document& document);
void ImportExchangeCommand(Document& document);

} // namespace velmar
