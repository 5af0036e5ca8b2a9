// "Rotieren": turning the selection about the centre of its bounds.
#pragma once

#include "core/Matrix.h"

namespace velmar {

class Document;
struct TransformDialogValues;

// Whole turns taken away: 0 ≤ result < 360 (−90 becomes 270, 370.5 becomes 10.5).
double NormaliseRotationAngle(double degrees);

// The dialog's opening rule: the remembered angle normalised (and kept so).
void OpenRotateValues(TransformDialogValues& values);

// Turn by degrees about (cx, cy), counter-clockwise or clockwise with y up.
Matrix RotationAbout(double degrees, bool counterClockwise, double cx, double cy);

// "OK": normalises and remembers the angle; an angle of exactly 0 changes nothing else. Otherwise
// the direction is remembered and the selection turned about the centre of its bounds.
// Returns whether the selection was transformed.
// A map whose result would not be representable is refused with a message (false).
bool ApplyRotate(Document& document, TransformDialogValues& values, double degrees, bool counterClockwise);

} // namespace velmar
