// The translation of the selection by millimetres.
#include "transforms/MoveMap.h"

#include <algorithm>

#include "core/Units.h"
#include "model/Document.h"
#include "transforms/DialogNumber.h"
#include "transforms/IsoProjection.h"
#include "transforms/TransformDialogValues.h"
#include "transforms/TransformSelection.h"

namespace velmar {

namespace {

// Turns distances in millimetres into a translation of the selection and keeps them in the
// caller's TransformDialogValues. The limit applies only when the values are opened: a move of
// 1500 is carried out and remembered in full, and OpenMoveValues later cuts it to 1000.
constexpr double kLargestMove = 1000.0;

double ClampMove(double millimetres) {
    // The negated comparison also catches NaN, which compares false with everything and would pass
    // through std::min unchanged; it ends up as −1000.
    if (!(millimetres >= -kLargestMove))
        return -kLargestMove;
    return std::min(millimetres, kLargestMove);
}

} // namespace

void OpenMoveValues(TransformDialogValues& values) {
    values.moveX = ClampMove(values.moveX);
    values.moveY = ClampMove(values.moveY);
}

String MoveFieldText(double millimetres) {
    String text = FormatDialogNumber(millimetres, true);
    text.Append(" mm");
    return text;
}

Matrix MoveMatrix(double xMillimetres, double yMillimetres) {
    return TranslationMatrix(xMillimetres * PointsPerMillimetre, yMillimetres * PointsPerMillimetre);
}

bool ApplyMove(Document& document, TransformDialogValues& values, double xMillimetres, double yMillimetres) {
    // Stored before any check, so the distances are remembered even when nothing is selected or
    // the map is refused.
    values.moveX = xMillimetres;
    values.moveY = yMillimetres;
    if (document.Selection.IsEmpty())
        return false;
    if (!TransformSelection(document, MoveMatrix(xMillimetres, yMillimetres))) {
        ReportUnrepresentableResult();
        return false;
    }
    return true;
}

} // namespace velmar
