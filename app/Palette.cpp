// Palette initialisation, tool buttons and the zoom field.
#include "app/Palette.h"

#include "app/Application.h"
#include "app/DrawingAids.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/tools/Tools.h"
#include "platform/DialogControls.h"
#include "platform/MainWindow.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace velmar {

namespace {

// Connects the palette's controls with the document's tools, face plane and zoom. A click arrives
// as a button id, and the position of that id in its table is the number handed on, so the order
// of the tables carries meaning. The zoom field is a text that ShowZoomField brings in line with
// the document and that OnZoomFieldFocus changes together with it. Access to the controls goes
// through the main window, so without one the zoom field functions return early.
constexpr int kButtons[] = {1004, 1005, 1006, 1007, 1008, 11111, 11112, 11113};
constexpr int kPlaneButtons[] = {1070, 1071, 1072, 1073};
constexpr int kZoomSteps[] = {10, 25, 50, 75, 100, 150, 200, 300, 400, 500, 700, 1000, 2000, 4000, 6000};

std::string PercentText(int percent) {
    char text[32];
    std::snprintf(text, sizeof text, "%d %%", percent);
    return text;
}

} // namespace

std::span<const int> PaletteButtons() {
    return kButtons;
}
std::span<const int> PlaneButtons() {
    return kPlaneButtons;
}

void ShowZoomField() {
    platform::MainWindow* window = GetMainWindow();
    if (!window)
        return;
    const int percent = ZoomPercent(TheDocument());
    const std::string shown = window->Palette().GetText(kZoomField);
    // atoi stops at the blank, so "150 %" compares as 150, and an empty field reads as 0. A field
    // that already shows the right number is not written again.
    if (std::atoi(shown.c_str()) != percent)
        window->Palette().SetText(kZoomField, PercentText(percent));
}

void OnPaletteInit() {
    if (platform::MainWindow* window = GetMainWindow())
        window->Palette().SetChecked(kButtons[0], true);
    ShowZoomField();
    ShowDrawingAids();
}

void OnPaletteCommand(int id, bool checked) {
    // A tool is set only by a button that is now checked; the plane buttons below act whatever
    // checked says.
    if (checked)
        for (u32 tool = 0; tool < std::size(kButtons); ++tool)
            if (kButtons[tool] == id)
                SetTool(TheDocument(), tool);
    for (int plane = 0; plane < static_cast<int>(std::size(kPlaneButtons)); ++plane)
        if (kPlaneButtons[plane] == id)
            SetFacePlane(*FacePlaneFromNumber(plane));
    if (platform::MainWindow* window = GetMainWindow())
        window->FocusFrame();
}

void OnZoomFieldFocus() {
    platform::MainWindow* window = GetMainWindow();
    if (!window)
        return;
    Document& document = TheDocument();
    std::vector<platform::PopupEntry> entries;
    // The percentage doubles as the entry's id. At a zoom between the steps, say 120, no entry is
    // flagged as the current one.
    for (int step : kZoomSteps)
        entries.push_back({step, PercentText(step), true, step == ZoomPercent(document)});
    const int chosen = window->TrackPaletteMenu(kZoomField, entries);
    // The steps are all positive, so 0 or less cannot be a choice from the list. A choice of 75
    // becomes the zoom factor 0.75.
    if (chosen > 0) {
        window->Palette().SetText(kZoomField, PercentText(chosen));
        SetZoom(document, chosen / 100.0, 0, 0);
        InvalidateCanvas(true);
    }
    window->FocusFrame();
}

} // namespace velmar
