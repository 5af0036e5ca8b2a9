// The small dialogs of the PDF and PNG exports: the page of the PDF document (dialog 190), and
// the resolution, size, area and background of the picture (dialog 191). Both remember their
// choice for the run.
#pragma once

#include "output/PdfDocument.h"
#include "output/PictureLayout.h"
#include "platform/DialogControls.h"

namespace velmar {

constexpr int kPdfPageDialog = 190;
constexpr int kPictureDialog = 191;

// The choices of the last export in this run.
struct ExportChoices {
    PdfPage page = PdfPage::Drawing;
    PictureOptions picture;

    void Reset() { *this = ExportChoices(); }
};

ExportChoices& TheExportChoices();

class PdfPageDialogHandler : public platform::DialogHandler {
public:
    void OnInit(platform::DialogControls& controls) override;
    bool OnOk(platform::DialogControls& controls) override;
};

class PictureDialogHandler : public platform::DialogHandler {
public:
    void OnInit(platform::DialogControls& controls) override;
    // Takes the entries over (an empty width or height follows the other side or the resolution);
    // one that is no fitting number keeps the dialog open with a message.
    bool OnOk(platform::DialogControls& controls) override;
};

} // namespace velmar
