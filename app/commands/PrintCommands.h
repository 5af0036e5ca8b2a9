// "Einstellungen..." (dialog 151: the display aids of the canvas and the printer) and
// "&Drucken..." (dialog 152), and printing the drawing on one page with the screen drawing.
#pragma once

#include "platform/DialogControls.h"

namespace velmar {

class Document;

namespace platform {
class Printer;
}

constexpr int kSettingsDialog = 151;
constexpr int kPrintDialog = 152;

void SettingsCommand(Document& document);
void PrintCommand(Document& document);

// One page: the document origin at the bottom-left of the printable area, a point printed as
// 1/72 inch, y up. False when no job could be started; std::bad_alloc, before anything is
// painted, when the page would not fit into memory.
bool PrintDocument(Document& document, platform::Printer& printer);

class SettingsDialogHandler : public platform::DialogHandler {
public:
    explicit SettingsDialogHandler(Document& document) : document_(document) {}
    void OnInit(platform::DialogControls& controls) override;
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
    bool OnOk(platform::DialogControls& controls) override;

private:
    Document& document_;
};

class PrintDialogHandler : public platform::DialogHandler {
public:
    explicit PrintDialogHandler(Document& document) : document_(document) {}
    void OnInit(platform::DialogControls& controls) override;
    // "&Drucker..." chooses the printer; "Drucken" prints and ends the dialog.
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;

private:
    Document& document_;
};

} // namespace velmar
