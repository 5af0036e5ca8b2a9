// The shear of the selection and the angle/slope coupling of its dialog.
#include "transforms/ShearMap.h"

#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "transforms/DialogNumber.h"
#include "transforms/IsoProjection.h"
#include "transforms/SelectionCentre.h"
#include "transforms/TransformDialogValues.h"
#include "transforms/TransformSelection.h"

namespace velmar {

namespace {
// Keeps the tangent well away from its pole at 90 degrees; at 80 degrees the slope is about 567
// percent.
constexpr double kLargestShearAngle = 80.0;
} // namespace

double ShearPercent(double degrees) {
    return std::tan(degrees / kDegreesPerRadian) * 100.0;
}

double ShearAngle(double percent) {
    return std::atan(percent / 100.0) * kDegreesPerRadian;
}

double ClampShearAngle(double degrees) {
    // Written as a negated comparison so that NaN, which fails every ordered comparison, ends up
    // as −80 here; std::min below would hand it on.
    if (!(degrees >= -kLargestShearAngle))
        return -kLargestShearAngle;
    return std::min(degrees, kLargestShearAngle);
}

void OpenShearValues(TransformDialogValues& values) {
    values.shearX = ClampShearAngle(values.shearX);
    values.shearY = ClampShearAngle(values.shearY);
}

String CoupleShearField(TransformDialogValues& values, ShearField field, double typed) {
    switch (field) {
    case ShearField::XAngle:
        values.shearX = ClampShearAngle(typed);
        return FormatDialogNumber(ShearPercent(values.shearX), true);
    case ShearField::YAngle:
        values.shearY = ClampShearAngle(typed);
        return FormatDialogNumber(ShearPercent(values.shearY), true);
    case ShearField::XSlope:
        // The slope is turned into an angle before the clamp, since the limit is in degrees: 100
        // gives 45, while 1000 gives about 84.3 and is stored and returned as 80.
        values.shearX = ClampShearAngle(ShearAngle(typed));
        return FormatDialogNumber(values.shearX, true);
    case ShearField::YSlope:
        values.shearY = ClampShearAngle(ShearAngle(typed));
        return FormatDialogNumber(values.shearY, true);
    }
    return String();
}

Matrix ShearAbout(double xDegrees, double yDegrees, double cx, double cy) {
    // The centre is moved to the origin, the shear is done there and the move is undone, so the
    // centre stays fixed. With X = 45, Y = 0 and centre (10, 10), the point (10, 20) goes to (0,
    // 10), then (10, 10), then (20, 20).
    Matrix m = TranslationMatrix(-cx, -cy);
    m.Multiply(ShearMatrix(std::tan(xDegrees / kDegreesPerRadian), std::tan(yDegrees / kDegreesPerRadian)));
    m.Multiply(TranslationMatrix(cx, cy));
    return m;
}

bool ApplyShear(Document& document, const TransformDialogValues& values) {
    // Leaves before TransformSelection, so an identity shear opens no undo step and shows no
    // message.
    if (values.shearX == 0.0 && values.shearY == 0.0)
        return false;
    Point centre;
    if (!SelectionCentre(document, centre))
        return false;
    // The refusal comes before any object is changed, so there is nothing to roll back here.
    if (!TransformSelection(document, ShearAbout(values.shearX, values.shearY, centre.x, centre.y))) {
        ReportUnrepresentableResult();
        return false;
    }
    return true;
}

} // namespace velmar
