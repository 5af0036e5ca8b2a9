// The diameter dialog of the isometric circle and the press it waits for.
#include "app/dialogs/IsoCircleDialog.h"

#include "app/DrawingAids.h"
#include "app/StatusBar.h"
#include "core/Units.h"
#include "generators/GeneratorLimits.h"
#include "generators/LengthEntry.h"

#include <string>

namespace velmar {

namespace {

// Asks for the diameter of an isometric circle and leaves it for a later press on the canvas. OnOk
// stores the clamped value twice: in millimetres for the next opening of the dialog, and in points
// as the pending circle in the shared drawing aids. The command asks for the centre only after OK,
// since a cancelled dialog sets no pending circle.
constexpr int kDiameter = 1095;

} // namespace

double& RememberedIsoCircleDiameter() {
    static double diameter = 10.0;
    return diameter;
}

void IsoCircleCommand(Document&) {
    IsoCircleDialogHandler handler;
    if (platform::RunDialog(kIsoCircleDialog, handler) == platform::kIdOk)
        SetStatusText("Klicken Sie auf den Mittelpunkt des Isokreises.");
}

void IsoCircleDialogHandler::OnInit(platform::DialogControls& controls) {
    std::string text(FormatLength(RememberedIsoCircleDiameter()).View());
    for (char& c : text)
        if (c == '.')
            c = ',';
    controls.SetText(kDiameter, text);
    controls.SetFocus(kDiameter);
    // The range 0 to -1 selects the whole text, so typing replaces the old diameter.
    controls.SelectRange(kDiameter, 0, -1);
}

void IsoCircleDialogHandler::OnCommand(platform::DialogControls& controls, int id,
                                       platform::Notification notification) {
    if (id == kDiameter && notification == platform::Notification::Changed)
        controls.SetEnabled(platform::kIdOk, IsGeneratorLengthTextValid(controls.GetText(kDiameter).c_str()));
}

bool IsoCircleDialogHandler::OnOk(platform::DialogControls& controls) {
    // Clamping comes before both stores, so the remembered and the pending diameter agree.
    const double millimetres = ClampGeneratorLength(ParseLength(controls.GetText(kDiameter).c_str()));
    RememberedIsoCircleDiameter() = millimetres;
    TheDrawingAids().pendingCircle = millimetres * PointsPerMillimetre;
    return true;
}

} // namespace velmar
