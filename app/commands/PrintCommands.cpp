// The two printer dialogs and the page mapping of printing.
#include "app/commands/PrintCommands.h"

#include "app/DrawingAids.h"
#include "app/commands/PrintMemory.h"
#include "draw/DrawObject.h"
#include "generators/LengthEntry.h"
#include "model/Document.h"
#include "platform/Printer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmar {

namespace {

// Connects the settings and print dialogs to the document's display flags, the shared drawing aids
// and the current printer. The settings dialog fills its controls in OnInit and writes them back
// only in OnOk, whereas choosing a printer takes effect at once. Printing checks the memory first
// and then hands PrintPage a callback that draws the document through a matrix from points to
// printer pixels.
constexpr int kIsoLines = 1033, kCross = 1034, kPageFrame = 1035, kSmooth = 1036, kChoosePrinter = 1037,
              kPrinterText = 1038;
constexpr int kPrintButton = 1040;
constexpr int kGridShown = 1090, kGridSpacing = 1091, kGridIsometric = 1092, kGridSquare = 1093;

void ShowPrinterName(platform::DialogControls& controls) {
    controls.SetText(kPrinterText, platform::CurrentPrinter().Description());
}

void ShowGridOptions(platform::DialogControls& controls, const GridOptions& grid) {
    controls.SetChecked(kGridShown, grid.shown);
    std::string spacing(FormatLength(grid.spacing).View());
    // The field shows a decimal comma: a formatted length of 2.5 appears as 2,5.
    std::replace(spacing.begin(), spacing.end(), '.', ',');
    controls.SetText(kGridSpacing, spacing);
    controls.SetChecked(kGridIsometric, grid.kind == GridKind::Isometric);
    controls.SetChecked(kGridSquare, grid.kind == GridKind::Square);
}

// The options as entered; a spacing that is no positive length keeps the one before.
GridOptions ReadGridOptions(const platform::DialogControls& controls, GridOptions grid) {
    grid.shown = controls.IsChecked(kGridShown);
    const double spacing = ParseLength(controls.GetText(kGridSpacing).c_str());
    // Zero, negative values and NaN fail the first comparison, infinity the second; in each case
    // the spacing passed in stays.
    if (spacing > 0 && std::isfinite(spacing))
        grid.spacing = spacing;
    // Only the square button is asked, so isometric is also the result when neither is checked.
    grid.kind = controls.IsChecked(kGridSquare) ? GridKind::Square : GridKind::Isometric;
    return grid;
}

} // namespace

bool PrintDocument(Document& document, platform::Printer& printer) {
    // Has to stay ahead of PrintPage: the exception must leave before a job is begun.
    EnsureRoomToPrint(document);
    const std::string title = document.FileName.IsEmpty() ? "Neue Graphic.velMar" : document.FileName.CStr();
    return printer.PrintPage(title, [&document](platform::DeviceContext& dc,
                                                const platform::PageGeometry& page) {
        // The printable height in points counts with the horizontal resolution, as the classic
        // mapping does; with equal resolutions the origin is the bottom-left corner.
        const double dpiX = page.dpiX, dpiY = page.dpiY;
        // Pixels to inches to points: 6600 pixels at 600 dpi are 11 inches, or 792 points.
        const double heightInPoints = page.height / dpiX * 72.0;
        // The negative y scale turns the document's upward y into the device's downward y, and the
        // last term moves the origin down. With 600 dpi both ways and 792 points the offset is 792
        // * 600 * 600 / (72 * 600) = 6600 pixels, the page height. So y = 0 lands on the bottom
        // edge and y = 792 on the top one.
        const Matrix view{dpiX / 72.0, 0, 0, -dpiY / 72.0, 0, heightInPoints * dpiY * dpiY / (72.0 * dpiX)};
        DrawObject(document, dc, view, 0, PixelsPerPoint * document.View.ZoomFactor);
    });
}

void SettingsCommand(Document& document) {
    SettingsDialogHandler handler(document);
    platform::RunDialog(kSettingsDialog, handler);
}

void PrintCommand(Document& document) {
    PrintDialogHandler handler(document);
    platform::RunDialog(kPrintDialog, handler);
}

void SettingsDialogHandler::OnInit(platform::DialogControls& controls) {
    controls.SetChecked(kIsoLines, document_.Display.ShowIsoLines);
    controls.SetChecked(kCross, document_.Display.ShowCoordinateCross);
    controls.SetChecked(kPageFrame, document_.Display.ShowPageFrame);
    controls.SetChecked(kSmooth, document_.Display.SmoothDisplay);
    ShowPrinterName(controls);
    ShowGridOptions(controls, TheDrawingAids().grid);
}

void SettingsDialogHandler::OnCommand(platform::DialogControls& controls, int id, platform::Notification) {
    // Other controls need no handling while the dialog is open, since OnOk reads them all
    // together.
    if (id != kChoosePrinter)
        return;
    platform::CurrentPrinter().Choose();
    // The choice may have changed the printer, so its description is fetched again.
    ShowPrinterName(controls);
}

bool SettingsDialogHandler::OnOk(platform::DialogControls& controls) {
    document_.Display.ShowIsoLines = controls.IsChecked(kIsoLines);
    document_.Display.ShowCoordinateCross = controls.IsChecked(kCross);
    document_.Display.ShowPageFrame = controls.IsChecked(kPageFrame);
    document_.Display.SmoothDisplay = controls.IsChecked(kSmooth);
    // The current grid goes in as the fallback, which is how an unusable spacing leaves the old
    // one in force. The assignment must precede the save below, which takes the aids as a whole.
    TheDrawingAids().grid = ReadGridOptions(controls, TheDrawingAids().grid);
    SaveDrawingAids(TheDrawingAids());
    return true;
}

void PrintDialogHandler::OnInit(platform::DialogControls& controls) {
    ShowPrinterName(controls);
}

void PrintDialogHandler::OnCommand(platform::DialogControls& controls, int id, platform::Notification) {
    if (id == kChoosePrinter) {
        platform::CurrentPrinter().Choose();
        ShowPrinterName(controls);
    } else if (id == kPrintButton) {
        // Runs while the dialog is still open; the dialog is ended only after PrintDocument has
        // returned.
        PrintDocument(document_, platform::CurrentPrinter());
        controls.EndDialog(platform::kIdOk);
    }
}

} // namespace velmar
