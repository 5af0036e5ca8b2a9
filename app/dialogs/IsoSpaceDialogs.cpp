// Filling and reading the cylinder and plane rotation dialogs.
#include "app/dialogs/IsoSpaceDialogs.h"

#include "app/dialogs/DialogPlacement.h"
#include "model/Document.h"
#include "model/Visit.h"
#include "platform/Ui.h"
#include "text/TextObject.h"
#include "transforms/CylinderWrapCommand.h"
#include "transforms/DialogNumber.h"
#include "transforms/IsoSpaceDialogValues.h"
#include "transforms/PlanePreview.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace velmar {

namespace {

// Runs the cylinder and plane rotation dialogs over one shared set of remembered values. Both
// commands first make sure that the selection holds something other than texts, then open the
// dialog beside it. The plane dialog reads its controls through ReadChoice for the preview as well
// as for OK, so both work from the same entries. Its angle fields also update the remembered
// values during typing.
constexpr int kCylinderAngle = 1068;
constexpr int kForeshorten = 1069;
constexpr int kPreview = 1087;
// In this and the two axis groups the position of a button is the stored value, so the order of
// the ids matters.
constexpr int kPlanes[] = {1094, 1095, 1096, 1097};
constexpr int kFirstAxes[] = {1065, 1089, 1090};
constexpr int kSecondAxes[] = {1066, 1092, 1093};
constexpr int kFirstAngle = 1088;
constexpr int kSecondAngle = 1091;

double Read(const platform::DialogControls& controls, int id) {
    return ReadDialogNumber(controls.GetText(id).c_str());
}

// The position of the first ticked button of a group, or fallback.
template <std::size_t N>
std::uint8_t Ticked(const platform::DialogControls& controls, const int (&group)[N], std::uint8_t fallback) {
    // With the third button of a group ticked the result is 2. The first ticked button wins.
    for (std::size_t i = 0; i < N; ++i)
        if (controls.IsChecked(group[i]))
            return static_cast<std::uint8_t>(i);
    return fallback;
}

// In the other axis group, the button of this axis is greyed and the two others enabled.
void KeepAxesApart(platform::DialogControls& controls, const int (&other)[3], std::uint8_t axis) {
    // With axis 1 chosen in one group, the middle button of the other is greyed and its first and
    // third are enabled. Setting all three also frees the button greyed by the previous choice.
    for (std::uint8_t i = 0; i < 3; ++i)
        controls.SetEnabled(other[i], i != axis);
}

// "%g" with the decimal point, as this dialog shows its angles.
std::string PointNumber(double value) {
    char text[64];
    // %g drops trailing zeros and keeps six significant digits: 30.0 shows as 30 and 22.5 as 22.5.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// True for an empty selection too, so the caller has to test for that first. One object of another
// kind is enough for false.
bool OnlyTexts(const PointerArray& selection) {
    for (GraphicObject* object : selection)
        if (!As<TextObject>(*object))
            return false;
    return true;
}

template <class Handler> void RunWithSelection(Document& document, int templateId) {
    // This test must come before the one for texts, or an empty selection would get the message
    // about converting texts.
    if (document.Selection.Count() == 0) {
        ShowMessage("Kein Object markiert!");
        return;
    }
    // Only paths can be wrapped or turned in space; texts alone would change without a word.
    if (OnlyTexts(document.Selection)) {
        ShowMessage("Texte zuerst in Pfade umwandeln (Text zu Pfad konvertieren).");
        return;
    }
    // The handler keeps a reference to the remembered values, so what it writes there is still
    // present when either dialog is next opened.
    Handler handler(document, RememberedIsoSpaceValues());
    // Beside the selection, so that the drawing the preview changes stays in sight.
    platform::RunDialogBeside(templateId, handler, SelectionOnScreen(document));
}

} // namespace

void WrapSelectionOnCylinder(Document& document) {
    RunWithSelection<CylinderDialogHandler>(document, kCylinderDialog);
}

void RotatePlaneInSpace(Document& document) {
    RunWithSelection<PlaneRotationDialogHandler>(document, kPlaneRotationDialog);
}

void CylinderDialogHandler::OnInit(platform::DialogControls& controls) {
    filling_ = false;
    controls.SetText(kCylinderAngle, FormatDialogNumber(OpenCylinderDegrees(values_), false).CStr());
    controls.SetChecked(kForeshorten, values_.foreshortenSetting);
}

void CylinderDialogHandler::OnCommand(platform::DialogControls& controls, int id, platform::Notification) {
    if (id != kCylinderAngle || filling_)
        return;
    // Setting the text can notify this handler again for the same field; the flag ends that nested
    // call at the top.
    filling_ = true;
    // A null replacement means that the typed angle can stay, and the field is then left alone,
    // cursor included.
    if (const char* replacement = CylinderDegreesReplacement(Read(controls, kCylinderAngle)))
        controls.SetText(kCylinderAngle, replacement);
    filling_ = false;
}

bool CylinderDialogHandler::OnOk(platform::DialogControls& controls) {
    ApplyCylinderWrap(document_, values_, Read(controls, kCylinderAngle), controls.IsChecked(kForeshorten));
    return true;
}

PlaneRotationChoice PlaneRotationDialogHandler::ReadChoice(const platform::DialogControls& controls) const {
    PlaneRotationChoice choice;
    // The remembered values serve only as fallbacks for the three button groups. Angles and the
    // foreshortening box come from the controls.
    choice.plane = Ticked(controls, kPlanes, values_.plane);
    choice.axis1 = Ticked(controls, kFirstAxes, values_.axis1);
    choice.angle1 = Read(controls, kFirstAngle);
    choice.axis2 = Ticked(controls, kSecondAxes, values_.axis2);
    choice.angle2 = Read(controls, kSecondAngle);
    choice.foreshorten = controls.IsChecked(kForeshorten);
    return choice;
}

void PlaneRotationDialogHandler::OnInit(platform::DialogControls& controls) {
    const PlaneRotationChoice choice = OpenPlaneRotationValues(values_);
    controls.SetChecked(kPlanes[choice.plane], true);
    controls.SetChecked(kFirstAxes[choice.axis1], true);
    controls.SetChecked(kSecondAxes[choice.axis2], true);
    // The groups are passed crosswise: the first axis greys its twin among the second axes, and
    // the second axis its twin among the first.
    KeepAxesApart(controls, kSecondAxes, choice.axis1);
    KeepAxesApart(controls, kFirstAxes, choice.axis2);
    controls.SetText(kFirstAngle, PointNumber(choice.angle1));
    controls.SetText(kSecondAngle, PointNumber(choice.angle2));
    controls.SetChecked(kForeshorten, choice.foreshorten);
}

void PlaneRotationDialogHandler::OnCommand(platform::DialogControls& controls, int id,
                                           platform::Notification notification) {
    for (int plane : kPlanes)
        if (id == plane)
            controls.Redraw(kPreview);
    for (std::uint8_t axis = 0; axis < 3; ++axis) {
        // The tick is tested because a button that loses it may notify as well; reacting to that
        // one would grey the wrong partner.
        if (id == kFirstAxes[axis] && controls.IsChecked(id)) {
            KeepAxesApart(controls, kSecondAxes, axis);
            controls.Redraw(kPreview);
        } else if (id == kSecondAxes[axis] && controls.IsChecked(id)) {
            KeepAxesApart(controls, kFirstAxes, axis);
            controls.Redraw(kPreview);
        }
    }
    if ((id == kFirstAngle || id == kSecondAngle) && notification == platform::Notification::Changed) {
        double& remembered = id == kFirstAngle ? values_.angle1 : values_.angle2;
        // Full turns are dropped and the sign is kept: 370 becomes 10, -370 becomes -10 and 360
        // becomes 0.
        const double angle = std::fmod(Read(controls, id), 360.0);
        // An edit that leaves the angle the same, such as 10 to 10.0, needs no new preview.
        if (angle != remembered)
            controls.Redraw(kPreview);
        remembered = angle;
    }
}

void PlaneRotationDialogHandler::OnDrawItem(platform::DialogControls& controls, int id,
                                            platform::DeviceContext& dc, int width, int height) {
    if (id == kPreview)
        DrawPlanePreview(dc, width, height, values_, ReadChoice(controls));
}

bool PlaneRotationDialogHandler::OnOk(platform::DialogControls& controls) {
    // The choice is read afresh from the controls, so OK applies what they show at that moment.
    ApplyPlaneRotation(document_, values_, ReadChoice(controls));
    return true;
}

} // namespace velmar
