// The isometric projections of the selection onto the left, right and top faces and back, and the
// matrix builders that the transform dialogs share with them.
#pragma once

#include "core/Matrix.h"

namespace velmar {

class Document;

// The eight projections; the four "From" modes undo the forward mode four below them.
enum IsoMode : int {
    ToLeft = 1,
    ToRight = 2,
    ToTop1 = 3,
    ToTop2 = 4,
    FromLeft = 5,
    FromRight = 6,
    FromTop1 = 7,
    FromTop2 = 8,
};

// cos 30° and sin 30°, the slopes of the isometric axes.
inline constexpr double kIsoCos = 0.8660254037844386;
inline constexpr double kIsoSin = 0.5;

// Builders of the shared matrices (y axis up). Chain two with `Multiply`: a.Multiply(b) applies a first.
Matrix TranslationMatrix(double tx, double ty);
Matrix ScalingMatrix(double sx, double sy);
// Counter-clockwise for a positive angle (the opposite sense of Matrix::Rotate).
Matrix RotationMatrix(double degrees);
// x' = x + p·y, y' = q·x + y.
Matrix ShearMatrix(double p, double q);
// `linear` (its dx, dy ignored) applied about (cx, cy): the centre stays where it is.
Matrix AboutCentre(const Matrix& linear, double cx, double cy);

// The matrix of a forward mode 1..4 about (cx, cy); identity for any other mode.
Matrix MakeIsoMatrix(int mode, double cx, double cy);
// The matrix that IsoProjectSelection uses for mode 1..8 about (cx, cy): forward modes as
// MakeIsoMatrix, modes 5..8 the inverse of mode − 4. Identity for any other mode.
Matrix IsoProjectionMatrix(int mode, double cx, double cy);

// Projects the selection about the centre of its bounds (without pen widths). Several selected
// objects are grouped first and stay grouped. Empty selection or mode outside 1..8: nothing.
void IsoProjectSelection(Document& document, int mode);

} // namespace velmar
