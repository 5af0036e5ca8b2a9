// Reading and filling the fields of the four transform dialogs.
#include "app/dialogs/TransformDialogs.h"

#include "model/Document.h"
#include "platform/Ui.h"
#include "transforms/DialogNumber.h"
#include "transforms/MoveMap.h"
#include "transforms/RotateMap.h"
#include "transforms/ShearMap.h"
#include "transforms/StretchMap.h"
#include "transforms/TransformDialogValues.h"

namespace velmar {

namespace {

// Runs the rotate, stretch, shear and move dialogs on the current selection. Each handler lets an
// Open function prepare the shared remembered values, shows them, and on OK passes them with the
// document to the matching Apply function. Rotate, stretch and move read their fields at OK. Shear
// instead keeps its values up to date during typing, because each of its angles has a slope field
// that must follow it.
constexpr int kAngle = 1046, kClockwise = 1047, kCounterClockwise = 1048;
constexpr int kStretchX = 1049, kStretchY = 1050, kBothEqual = 1051;
constexpr int kShearYAngle = 1052, kShearXAngle = 1053, kShearXSlope = 1054, kShearYSlope = 1055;
constexpr int kMoveX = 1066, kMoveY = 1067;

double Read(platform::DialogControls& controls, int id) {
    return ReadDialogNumber(controls.GetText(id).c_str());
}

void Show(platform::DialogControls& controls, int id, double value, bool twoDecimals) {
    controls.SetText(id, FormatDialogNumber(value, twoDecimals).CStr());
}

// The command's common start: a selection is needed.
template <class Handler> void RunWithSelection(Document& document, int templateId) {
    if (document.Selection.Count() == 0) {
        ShowMessage("Kein Object markiert!");
        return;
    }
    // The handler is a local, so the dialog has to end before this returns. The values it refers
    // to live on and fill the next dialog.
    Handler handler(document, RememberedTransformValues());
    platform::RunDialog(templateId, handler);
}

} // namespace

void RotateSelection(Document& document) {
    RunWithSelection<RotateDialogHandler>(document, kRotateDialog);
}
void StretchSelection(Document& document) {
    RunWithSelection<StretchDialogHandler>(document, kStretchDialog);
}
void ShearSelection(Document& document) {
    RunWithSelection<ShearDialogHandler>(document, kShearDialog);
}
void MoveSelection(Document& document) {
    RunWithSelection<MoveDialogHandler>(document, kMoveDialog);
}

void RotateDialogHandler::OnInit(platform::DialogControls& controls) {
    // This has to come before the fields are filled, since they show what it leaves in the values.
    OpenRotateValues(values_);
    Show(controls, kAngle, values_.rotationAngle, true);
    controls.SetChecked(values_.rotationCounterClockwise ? kCounterClockwise : kClockwise, true);
}

bool RotateDialogHandler::OnOk(platform::DialogControls& controls) {
    ApplyRotate(document_, values_, Read(controls, kAngle), controls.IsChecked(kCounterClockwise));
    return true;
}

void StretchDialogHandler::OnInit(platform::DialogControls& controls) {
    filling_ = false;
    OpenStretchValues(values_);
    Show(controls, kStretchX, values_.stretchX, false);
    Show(controls, kStretchY, values_.stretchY, false);
    controls.SetChecked(kBothEqual, values_.stretchBothEqual);
}

void StretchDialogHandler::OnCommand(platform::DialogControls& controls, int id,
                                     platform::Notification notification) {
    // Only a typed change in one of the two factors is copied, and only while the box for equal
    // factors is ticked. Ticking the box does not itself align the fields.
    if (notification != platform::Notification::Changed || (id != kStretchX && id != kStretchY) || filling_ ||
        !controls.IsChecked(kBothEqual))
        return;
    // Without the flag, setting the other field could notify this handler again, which would then
    // write back into the field being typed in.
    filling_ = true;
    double copy = 0;
    // On false the other field keeps its text, so an entry that cannot be coupled does not
    // overwrite it.
    if (CoupledStretchValue(Read(controls, id), copy))
        Show(controls, id == kStretchX ? kStretchY : kStretchX, copy, false);
    filling_ = false;
}

bool StretchDialogHandler::OnOk(platform::DialogControls& controls) {
    ApplyStretch(document_, values_, Read(controls, kStretchX), Read(controls, kStretchY),
                 controls.IsChecked(kBothEqual));
    return true;
}

void ShearDialogHandler::OnInit(platform::DialogControls& controls) {
    filling_ = false;
    OpenShearValues(values_);
    Show(controls, kShearXAngle, values_.shearX, true);
    Show(controls, kShearYAngle, values_.shearY, true);
    // The slopes are derived from the angles and are not remembered on their own, so both pairs of
    // fields start out in step.
    Show(controls, kShearXSlope, ShearPercent(values_.shearX), true);
    Show(controls, kShearYSlope, ShearPercent(values_.shearY), true);
}

void ShearDialogHandler::OnCommand(platform::DialogControls& controls, int id,
                                   platform::Notification notification) {
    if (notification != platform::Notification::Changed || filling_)
        return;
    // Each case below sets both variables and the default returns, so neither is used without a
    // value.
    ShearField field;
    int partner;
    switch (id) {
    // Angle and slope are partners within one direction: an edit of the X angle rewrites the X
    // slope and the reverse, while the Y pair stays as it is.
    case kShearXAngle:
        field = ShearField::XAngle, partner = kShearXSlope;
        break;
    case kShearYAngle:
        field = ShearField::YAngle, partner = kShearYSlope;
        break;
    case kShearXSlope:
        field = ShearField::XSlope, partner = kShearXAngle;
        break;
    case kShearYSlope:
        field = ShearField::YSlope, partner = kShearYAngle;
        break;
    default:
        return;
    }
    // The partner's text is formatted for display. Ignoring its change notification keeps that
    // text from being read back as if it had been typed.
    filling_ = true;
    controls.SetText(partner, CoupleShearField(values_, field, Read(controls, id)).CStr());
    filling_ = false;
}

bool ShearDialogHandler::OnOk(platform::DialogControls&) {
    // No field is read here: typed entries reach the values only through CoupleShearField in
    // OnCommand, so a new shear field must be handled there too.
    ApplyShear(document_, values_);
    return true;
}

void MoveDialogHandler::OnInit(platform::DialogControls& controls) {
    OpenMoveValues(values_);
    controls.SetText(kMoveX, MoveFieldText(values_.moveX).CStr());
    controls.SetText(kMoveY, MoveFieldText(values_.moveY).CStr());
}

bool MoveDialogHandler::OnOk(platform::DialogControls& controls) {
    // Both distances are read at OK alone, so a cancelled dialog passes no typed distance on.
    ApplyMove(document_, values_, Read(controls, kMoveX), Read(controls, kMoveY));
    return true;
}

} // namespace velmar
