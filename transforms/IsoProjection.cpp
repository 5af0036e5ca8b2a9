// Isometric projection matrices and their application to the selection.
#include "transforms/IsoProjection.h"

#include "core/Angles.h"
#include "core/Rect.h"
#include "editing/Grouping.h"
#include "model/Document.h"
#include "model/History.h"

#include <cmath>

namespace velmar {

namespace {

Matrix Linear(double m11, double m12, double m21, double m22) {
    Matrix m;
    m.m11 = m11;
    m.m12 = m12;
    m.m21 = m21;
    m.m22 = m22;
    m.dx = 0.0;
    m.dy = 0.0;
    return m;
}

// The linear part of a forward mode, written out: the products of shear, scale and rotation
// (shear of y by ∓s·x then x scaled by k for the sides; shear of x by ∓s·y, y scaled by k and a turn
// by ±30° for the top faces) up to the last bit.
Matrix ForwardLinear(int mode) {
    switch (mode) {
    case ToLeft:
        return Linear(kIsoCos, -kIsoSin, 0.0, 1.0);
    case ToRight:
        return Linear(kIsoCos, kIsoSin, 0.0, 1.0);
    case ToTop1:
        return Linear(kIsoCos, kIsoSin, -kIsoCos, kIsoSin);
    case ToTop2:
        return Linear(kIsoCos, -kIsoSin, kIsoCos, kIsoSin);
    default:
        return Matrix();
    }
}

} // namespace

Matrix TranslationMatrix(double tx, double ty) {
    Matrix m;
    m.dx = tx;
    m.dy = ty;
    return m;
}

Matrix ScalingMatrix(double sx, double sy) {
    return Linear(sx, 0.0, 0.0, sy);
}

Matrix RotationMatrix(double degrees) {
    double a = DegreesToRadians(degrees);
    return Linear(std::cos(a), std::sin(a), -std::sin(a), std::cos(a));
}

Matrix ShearMatrix(double p, double q) {
    return Linear(1.0, q, p, 1.0);
}

Matrix AboutCentre(const Matrix& linear, double cx, double cy) {
    Matrix m = linear;
    m.dx = cx - (m.m11 * cx + m.m21 * cy);
    m.dy = cy - (m.m12 * cx + m.m22 * cy);
    return m;
}

Matrix MakeIsoMatrix(int mode, double cx, double cy) {
    if (mode < ToLeft || mode > ToTop2)
        return Matrix();
    return AboutCentre(ForwardLinear(mode), cx, cy);
}

Matrix IsoProjectionMatrix(int mode, double cx, double cy) {
    if (mode >= ToLeft && mode <= ToTop2)
        return MakeIsoMatrix(mode, cx, cy);
    if (mode < FromLeft || mode > FromTop2)
        return Matrix();
    Matrix inverse;
    inverse.Invert(MakeIsoMatrix(mode - 4, cx, cy));
    return inverse;
}

void IsoProjectSelection(Document& document, int mode) {
    HistoryStep undoStep(document, StepScope::Selection);
    if (document.Selection.IsEmpty() || mode < ToLeft || mode > FromTop2)
        return;
    // Several objects are projected as one block about their common centre.
    if (document.Selection.Count() > 1 && !GroupSelection(document))
        return;
    GraphicObject* object = document.Selection.At(0);
    if (!object)
        return;
    Rect bounds = kEmptyObjectBounds;
    object->GetBounds(bounds, false);
    const double cx = (bounds.right - bounds.left) / 2 + bounds.left;
    const double cy = (bounds.top - bounds.bottom) / 2 + bounds.bottom;
    object->Transform(IsoProjectionMatrix(mode, cx, cy));
}

} // namespace velmar
