// The rotation of the selection.
#include "transforms/RotateMap.h"

#include <cmath>

#include "model/Document.h"
#include "transforms/IsoProjection.h"
#include "transforms/SelectionCentre.h"
#include "transforms/TransformDialogValues.h"
#include "transforms/TransformSelection.h"

namespace velmar {

// Turns the selection about its centre by an angle that is first brought into one full turn and
// remembered. An infinite or NaN angle counts as 0, which ApplyRotate treats as nothing to do.
double NormaliseRotationAngle(double degrees) {
    if (!std::isfinite(degrees))
        return 0.0;
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0.0)
        angle += 360.0;
    return angle >= 360.0 ? 0.0 : angle; // a tiny negative angle rounds up to a full turn
}

void OpenRotateValues(TransformDialogValues& values) {
    values.rotationAngle = NormaliseRotationAngle(values.rotationAngle);
}

Matrix RotationAbout(double degrees, bool counterClockwise, double cx, double cy) {
    // Here the factor written first acts first. For 90° counter-clockwise about (10, 0), the point
    // (12, 0) moves to (2, 0), turns to (0, 2) and moves back to (10, 2).
    Matrix m = TranslationMatrix(-cx, -cy);
    m.Multiply(RotationMatrix(counterClockwise ? degrees : -degrees));
    m.Multiply(TranslationMatrix(cx, cy));
    return m;
}

bool ApplyRotate(Document& document, TransformDialogValues& values, double degrees, bool counterClockwise) {
    values.rotationAngle = NormaliseRotationAngle(degrees);
    // Full turns such as 360 or −720 end here too; the angle is remembered as 0, but the
    // remembered direction stays as it was.
    if (values.rotationAngle == 0.0)
        return false;
    values.rotationCounterClockwise = counterClockwise;
    Point centre;
    if (!SelectionCentre(document, centre))
        return false;
    if (!TransformSelection(document,
                            RotationAbout(values.rotationAngle, counterClockwise, centre.x, centre.y))) {
        ReportUnrepresentableResult();
        return false;
    }
    return true;
}

} // namespace velmar
