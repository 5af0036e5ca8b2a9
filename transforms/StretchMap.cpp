// The stretch of the selection and the clamps of its percentages.
#include "transforms/StretchMap.h"

#include <algorithm>
#include <cmath>

#include "model/Document.h"
#include "transforms/IsoProjection.h"
#include "transforms/SelectionCentre.h"
#include "transforms/TransformDialogValues.h"
#include "transforms/TransformSelection.h"

namespace velmar {

namespace {

constexpr double kLargestPercent = 1000.0;
constexpr double kSmallestMagnitude = 0.001;

double Clamp(double value, double low, double high) {
    // NaN therefore yields the lower bound: 1 when the dialog opens, −1000 for a typed value.
    if (!(value >= low)) // also a value that is no number
        return low;
    return std::min(value, high);
}

} // namespace

void OpenStretchValues(TransformDialogValues& values) {
    values.stretchX = Clamp(values.stretchX, 1.0, kLargestPercent);
    values.stretchY = Clamp(values.stretchY, 1.0, kLargestPercent);
}

bool CoupledStretchValue(double typed, double& copy) {
    const double clamped = Clamp(typed, -kLargestPercent, kLargestPercent);
    // A magnitude of exactly 0.001 is not copied, although StretchOkValue keeps it. On false, copy
    // is left unwritten.
    if (!(std::fabs(clamped) > kSmallestMagnitude))
        return false;
    copy = clamped;
    return true;
}

double StretchOkValue(double typed) {
    const double clamped = Clamp(typed, -kLargestPercent, kLargestPercent);
    // Keeps the scale factor from being zero or nearly so, which would flatten the selection:
    // 0.0005 becomes 1, −0.0005 becomes −1, and 0 counts as positive.
    if (std::fabs(clamped) < kSmallestMagnitude)
        return clamped >= 0.0 ? 1.0 : -1.0;
    return clamped;
}

Matrix StretchAbout(double xPercent, double yPercent, double cx, double cy) {
    // The centre must be at the origin while scaling, or the selection would also shift. With 200
    // percent and cx = 10, x = 15 goes to 5, then 10, then 20.
    Matrix m = TranslationMatrix(-cx, -cy);
    m.Multiply(ScalingMatrix(xPercent / 100.0, yPercent / 100.0));
    m.Multiply(TranslationMatrix(cx, cy));
    return m;
}

bool ApplyStretch(Document& document, TransformDialogValues& values, double xPercent, double yPercent,
                  bool bothEqual) {
    // Stored before the selection is looked at, so the corrected values stay remembered even when
    // the result is false.
    values.stretchX = StretchOkValue(xPercent);
    values.stretchY = StretchOkValue(yPercent);
    values.stretchBothEqual = bothEqual;
    Point centre;
    if (!SelectionCentre(document, centre))
        return false;
    if (!TransformSelection(document, StretchAbout(values.stretchX, values.stretchY, centre.x, centre.y))) {
        ReportUnrepresentableResult();
        return false;
    }
    return true;
}

} // namespace velmar
