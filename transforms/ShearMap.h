// "Scheren": shearing the selection by two angles about the centre of its bounds, with the
// coupling of each angle field to its slope field in percent.
#pragma once

#include "core/Matrix.h"
#include "core/String.h"

namespace velmar {

class Document;
struct TransformDialogValues;

// The slope of an angle in percent, tan(a) × 100, and back.
double ShearPercent(double degrees);
double ShearAngle(double percent);

// Shear angles stay within −80..80 degrees.
double ClampShearAngle(double degrees);

// The dialog's opening rule: both remembered angles clamped.
void OpenShearValues(TransformDialogValues& values);

enum class ShearField { XAngle, YAngle, XSlope, YSlope };

// A change of one of the four fields: the angle it stands for (clamped) becomes the remembered
// one at once, and the result is the text of its partner field (slope for an angle, angle for a
// slope), two decimals with a decimal comma.
String CoupleShearField(TransformDialogValues& values, ShearField field, double typed);

// x' = x + tan(X)·y, y' = tan(Y)·x + y about (cx, cy).
Matrix ShearAbout(double xDegrees, double yDegrees, double cx, double cy);

// "OK" with the remembered angles (the fields are not read again): both exactly 0 changes
// nothing. Returns whether the selection was transformed.
// A map whose result would not be representable is refused with a message (false).
bool ApplyShear(Document& document, const TransformDialogValues& values);

} // namespace velmar
