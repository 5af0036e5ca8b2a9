// The cylinder wrap of the selection.
#include "transforms/CylinderWrapCommand.h"

#include "core/Angles.h"
#include "model/Document.h"
#include "model/History.h"
#include "transforms/CylinderWrap.h"
#include "transforms/IsoSpaceDialogValues.h"
#include "transforms/ObjectIsoSpaceMaps.h"
#include "transforms/SelectionAsOne.h"

namespace velmar {

double OpenCylinderDegrees(IsoSpaceDialogValues& values) {
    // The folded angle replaces the remembered one, so the field and the stored value agree: 200°
    // opens as 20°.
    values.cylinderAngle = FoldCylinderAngle(values.cylinderAngle);
    return values.cylinderAngle * kDegreesPerRadian;
}

const char* CylinderDegreesReplacement(double degrees) {
    if (degrees < -360.0)
        return "-360";
    if (degrees > 360.0)
        return "360";
    // Exactly -360 and 360 count as allowed.
    return nullptr;
}

bool ApplyCylinderWrap(Document& document, IsoSpaceDialogValues& values, double degrees, bool foreshorten) {
    HistoryStep undoStep(document, StepScope::Selection);
    // Stored before the mapping because the callback reads it; it stays remembered even when
    // nothing is selected.
    values.cylinderAngle = ClampCylinderDegrees(degrees) / kDegreesPerRadian;
    return MapSelectionAsOne(document, [&](GraphicObject& object, const Rect& bounds, Point centre) {
        // Points and count keep their empty defaults here, since each path enters its own. Bounds
        // and centre are those of the whole figure, so all its paths share one cylinder.
        CylinderWrapParams params;
        params.bounds = bounds;
        params.cx = centre.x;
        params.cy = centre.y;
        params.angle = values.cylinderAngle;
        params.foreshorten = foreshorten;
        WrapAroundCylinder(object, params);
    });
}

} // namespace velmar
