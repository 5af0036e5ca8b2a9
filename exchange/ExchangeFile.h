// Exchange files: the export and import commands' file handling (packed or plain), and the
// proposed export name. The dialogs come from the menu commands.
#pragma once

#include "core/String.h"

namespace velmar {

class Document;
class cBytes;

// The name the dialogs propose (and from then on keep proposing): the drawing's name with the
// ending .g, or "Grafik.g".
String ExchangeExportName(const Document& document);
// The name the import dialog proposes: the last export name, empty before the first export.
String ExchangeImportName();
// Writes the drawing to the name chosen in the dialog (".g" added when it has no extension),
// packed in the container unless `packed` is false (Shift and Ctrl held at the confirmation).
bool ExportExchangeFile(Document& document, const String& chosenName, bool packed);
// Writes the drawing as an exchange file to exactly this path. On failure the user is told and
// false returned; an existing file is then kept.
bool WriteExchangeFile(Document& document, const char* path, bool packed);
// Reads a plain or packed exchange file into the current layer. False, with a message, when the
// file cannot be read or is not an exchange file.
bool ImportExchangeFile(Document& document, const char* path);
// The same for the bytes of such a file (a zero must follow them, as ReadWholeFile leaves them);
// name stands for the file in the messages.
bool ImportExchangeBytes(Document& document, cBytes& bytes, const char* name);

} // namespace velmar
