// Choosers and name proposals around the export and import file functions.
#include "app/commands/ExportCommands.h"

#include "app/dialogs/ExportDialogs.h"

#include "exchange/ExchangeFile.h"
#include "exchange/ExchangeState.h"
#include "model/Document.h"
#include "model/History.h"
#include "nativeformat/NativeFile.h"
#include "output/EmfExport.h"
#include "output/PdfDocument.h"
#include "output/PictureFile.h"
#include "output/SvgExport.h"
#include "platform/FileDialogs.h"
#include "platform/Keyboard.h"

namespace velmar {

namespace {

// Takes each export or import command along one path: a request with filters and a proposed name
// goes to the file chooser, and the chosen path goes to the file function. PDF and PNG put an
// options dialog in front, and their writers take the options from TheExportChoices(). Cancelling
// at either stage returns before a file function is called. Of these commands only the import
// opens a history step.
const platform::FileFilter kAllFiles{"Alle Dateien *.*", "*.*"};
// One filter entry carries both patterns, separated by a semicolon, so .g and .jgs files are
// listed together.
const platform::FileFilter kExchangeFiles{"Tessaray-Grafik *.g", "*.g;*.jgs"};

} // namespace

void ExportSvgCommand(Document& document) {
    const platform::FileDialogRequest request{
        {{"SVG-Grafik *.svg", "*.svg"}, kAllFiles}, SvgExportName(document).CStr(), "svg"};
    std::string chosen;
    // The path is filled in by the chooser and used only when it reports a confirmed choice.
    if (platform::CurrentFileDialogs().AskSaveFileName(request, chosen))
        ExportSvgFile(document, String(chosen));
}

void ExportEmfCommand(Document& document) {
    const platform::FileDialogRequest request{
        {{"Enhanced-Metafile-Dateien *.emf", "*.emf"}, kAllFiles}, EmfExportName(document).CStr(), "emf"};
    std::string chosen;
    if (platform::CurrentFileDialogs().AskSaveFileName(request, chosen))
        ExportEmfFile(document, String(chosen));
}

void ExportPdfCommand(Document& document) {
    PdfPageDialogHandler handler;
    // The options come first: leaving this dialog by anything but OK skips the file chooser too.
    if (platform::RunDialog(kPdfPageDialog, handler) != platform::kIdOk)
        return;
    const platform::FileDialogRequest request{
        {{"PDF-Dokument *.pdf", "*.pdf"}, kAllFiles}, PdfExportName(document).CStr(), "pdf"};
    std::string chosen;
    // The page is read here, after the dialog has closed, from the shared choices and not from the
    // local handler. The extension goes through AddDefaultExtension as well, besides the "pdf"
    // given to the chooser.
    if (platform::CurrentFileDialogs().AskSaveFileName(request, chosen))
        WritePdfFile(document, TheExportChoices().page, AddDefaultExtension(chosen.c_str(), ".pdf").CStr());
}

void ExportPngCommand(Document& document) {
    PictureDialogHandler handler;
    if (platform::RunDialog(kPictureDialog, handler) != platform::kIdOk)
        return;
    const platform::FileDialogRequest request{
        {{"PNG-Bild *.png", "*.png"}, kAllFiles}, PictureExportName(document).CStr(), "png"};
    std::string chosen;
    if (platform::CurrentFileDialogs().AskSaveFileName(request, chosen))
        WritePictureFile(document, TheExportChoices().picture,
                         AddDefaultExtension(chosen.c_str(), ".png").CStr());
}

void ExportExchangeCommand(Document& document) {
    const platform::FileDialogRequest request{
        {kExchangeFiles, kAllFiles}, ExchangeExportName(document).CStr(), "g"};
    std::string chosen;
    if (!platform::CurrentFileDialogs().AskSaveFileName(request, chosen))
        return;
    // Shift and Ctrl held while the chooser is confirmed write the plain text.
    const platform::Keyboard& keyboard = platform::CurrentKeyboard();
    // The keys are read after the chooser has returned, so what counts is their state at that
    // moment. Both must be down; Shift or Ctrl alone still gives the packed form.
    const bool plain = keyboard.IsShiftDown() && keyboard.IsCtrlDown();
    // The last argument asks for packing, hence the negation.
    ExportExchangeFile(document, String(chosen), !plain);
}

void ImportExchangeCommand(Document& document) {
    // The chooser starts from the last name of the exchange run. No default extension is given, as
    // a file is being opened here.
    const platform::FileDialogRequest request{
        {kExchangeFiles, kAllFiles}, TheExchangeRun().LastName().CStr(), {}};
    std::string chosen;
    if (!platform::CurrentFileDialogs().AskOpenFileName(request, chosen))
        return;
    // Opened only once a file is chosen, so cancelling opens no step. It has to stay in scope
    // until the import below has returned.
    HistoryStep undoStep(document, StepScope::Drawing);
    ImportExchangeFile(document, chosen.c_str());
}

} // namespace velmar
