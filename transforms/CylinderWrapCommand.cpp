// The cylinder wrap of the selection.
#include "transforms/CylinderWrapCommand.h"

#include "core/Angles.h"
#include "editing/Grouping.h"
#include "model/Document.h"
#include "model/History.h"
#include "transforms/CylinderWrap.h"
#include "transforms/IsoSpaceDialogValues.h"
#include "transforms/ObjectIsoSpaceMaps.h"

namespace velmar {

namespace {} // namespace

double OpenCylinderDegrees(IsoSpaceDialogValues& values) {
    values.cylinderAngle = FoldCylinderAngle(values.cylinderAngle);
    return values.cylinderAngle * kDegreesPerRadian;
}

const char* CylinderDegreesReplacement(double degrees) {
    if (degrees < -360.0)
        return "-360";
    if (degrees > 360.0)
        return "360";
    return nullptr;
}

bool ApplyCylinderWrap(Document& document, IsoSpaceDialogValues& values, double degrees, bool foreshorten) {
    HistoryStep undoStep(document, StepScope::Selection);
    values.cylinderAngle = ClampCylinderDegrees(degrees) / kDegreesPerRadian;
    if (document.Selection.IsEmpty())
        return false;
    const bool grouped = document.Selection.Count() > 1;
    if (grouped && !GroupSelection(document))
        return false;
    GraphicObject* object = document.Selection.At(0);
    if (object) {
        CylinderWrapParams params;
        params.bounds = EmptyBoundsSentinel;
        object->GetBounds(params.bounds, false);
        params.cx = (params.bounds.right - params.bounds.left) / 2 + params.bounds.left;
        params.cy = (params.bounds.top - params.bounds.bottom) / 2 + params.bounds.bottom;
        params.angle = values.cylinderAngle;
        params.foreshorten = foreshorten;
        WrapAroundCylinder(*object, params);
    }
    if (grouped)
        UngroupSelection(document);
    return true;
}

} // namespace velmar
