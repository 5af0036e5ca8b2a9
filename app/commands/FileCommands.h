// The file commands of the "&Datei" menu: New, Open, Save, Save As, and opening a path.
#pragma once

#include "platform/FileDialogs.h"

namespace velmar {

class Document;

// The chooser entries of native drawings.
platform::FileDialogRequest NativeFileRequest(const Document& document);

void NewDrawing(Document& document);
void OpenDrawing(Document& document);
// Loads path (command line, Open, recent files); the title shows it when the load succeeds. An
// exchange file, packed or plain and of any name, is opened as a new unnamed drawing through
// the exchange import.
bool OpenFileByName(Document& document, const char* path);
void SaveDrawing(Document& document);
void SaveDrawingAs(Document& document);

} // namespace velmar
