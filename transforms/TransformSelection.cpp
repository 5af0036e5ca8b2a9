// One affine map applied to every selected object, refused when it would leave the numbers.
#include "transforms/TransformSelection.h"

#include "core/Rect.h"
#include "model/Document.h"
#include "model/History.h"
#include "platform/Ui.h"

#include <cmath>

namespace velmar {

const char kUnrepresentableResult[] =
    "Das Ergebnis wäre zu groß, um es darzustellen; die Zeichnung bleibt unverändert.";

namespace {

bool Representable(double value) {
    return std::fabs(value) <= kLargestCoordinate; // false for NaN as well
}

// Every point of a path lies in its control box, so the images of the box's corners bound the
// images of all points.
bool KeepsSelectionRepresentable(Document& document, const Matrix& m) {
    for (double entry : {m.m11, m.m12, m.m21, m.m22, m.dx, m.dy})
        if (!std::isfinite(entry))
            return false;
    Rect box = kEmptyBounds;
    for (GraphicObject* object : document.Selection)
        if (object)
            object->GetBounds(box, true);
    if (!(box.left <= box.right && box.bottom <= box.top))
        return true;
    for (double x : {box.left, box.right}) {
        for (double y : {box.bottom, box.top}) {
            double mx = x, my = y;
            m.Apply(mx, my);
            if (!Representable(mx) || !Representable(my))
                return false;
        }
    }
    return true;
}

} // namespace

bool TransformSelection(Document& document, Matrix matrix) {
    if (!KeepsSelectionRepresentable(document, matrix))
        return false;
    HistoryStep undoStep(document, StepScope::Selection);
    for (GraphicObject* object : document.Selection)
        if (object)
            object->Transform(matrix);
    return true;
}

void ReportUnrepresentableResult() {
    ShowMessage("%s", kUnrepresentableResult);
}

} // namespace velmar
