// The plane rotation of the selection and the remembered choices of its dialog.
#include "transforms/PlaneRotationCommand.h"

#include <algorithm>

#include "model/Document.h"
#include "model/History.h"
#include "transforms/IsoSpaceDialogValues.h"
#include "transforms/ObjectIsoSpaceMaps.h"
#include "transforms/PlaneRotation.h"
#include "transforms/SelectionAsOne.h"

namespace velmar {

// Keeps the dialog's choice, the remembered values and the map's parameter record in step. Opening
// limits what was remembered and returns it as a choice; storing writes a choice to both the
// values and the record; applying stores first and then turns the selection. Plane and axes are
// limited only on opening, while storing takes them as given.
PlaneRotationChoice OpenPlaneRotationValues(IsoSpaceDialogValues& values) {
    // The values are unsigned, so only the upper limit needs a check: a plane of 7 becomes 3.
    values.plane = std::min<std::uint8_t>(values.plane, PlaneXZ);
    values.axis1 = std::min<std::uint8_t>(values.axis1, AxisZ);
    values.axis2 = std::min<std::uint8_t>(values.axis2, AxisZ);
    // The angles are reduced only in the returned choice; the remembered ones change when a choice
    // is stored.
    return {values.plane,
            values.axis1,
            ReducePlaneAngle(values.angle1),
            values.axis2,
            ReducePlaneAngle(values.angle2),
            values.foreshortenSetting};
}

void StorePlaneRotationChoice(IsoSpaceDialogValues& values, const PlaneRotationChoice& choice,
                              PlaneRotationParams& params) {
    values.plane = choice.plane;
    values.axis1 = choice.axis1;
    values.angle1 = ReducePlaneAngle(choice.angle1);
    values.axis2 = choice.axis2;
    values.angle2 = ReducePlaneAngle(choice.angle2);
    values.foreshortenSetting = choice.foreshorten;
    // Copied from values, so the record gets the reduced angles: 450 arrives as 90. Points, bounds
    // and origin are left for others to fill in.
    params.plane = values.plane;
    params.axis1 = values.axis1;
    params.angle1 = values.angle1;
    params.axis2 = values.axis2;
    params.angle2 = values.angle2;
    params.foreshorten = values.foreshortenSetting ? 1 : 0;
}

bool ApplyPlaneRotation(Document& document, IsoSpaceDialogValues& values, const PlaneRotationChoice& choice) {
    HistoryStep undoStep(document, StepScope::Selection);
    PlaneRotationParams params;
    StorePlaneRotationChoice(values, choice, params);
    return MapSelectionAsOne(document, [&](GraphicObject& object, const Rect& bounds, Point centre) {
        // The bounds and centre are known only inside this callback and must be set before
        // RotateInPlane, whose point map reads them.
        params.bounds = bounds;
        params.cx = centre.x;
        params.cy = centre.y;
        RotateInPlane(object, params);
    });
}

} // namespace velmar
