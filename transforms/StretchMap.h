// "Dehnen": scaling the selection in percent about the centre of its bounds.
#pragma once

#include "core/Matrix.h"

namespace velmar {

class Document;
struct TransformDialogValues;

// The dialog's opening rule: both remembered percentages into 1..1000 (a negative one shows as 1).
void OpenStretchValues(TransformDialogValues& values);

// With "beide Achsen gleich" ticked, a typed value is copied into the other field: the value
// clamped into −1000..1000, and only when its magnitude exceeds 0.001 (false: leave the other
// field alone).
bool CoupledStretchValue(double typed, double& copy);

// The "OK" rule for one field: clamped into −1000..1000; a magnitude below 0.001 becomes 1 or −1
// with the value's sign. A negative percentage mirrors on that axis.
double StretchOkValue(double typed);

// Scale by (x/100, y/100) about (cx, cy).
Matrix StretchAbout(double xPercent, double yPercent, double cx, double cy);

// "OK": applies the OK rule to both values, remembers them and the both-axes flag, and scales the
// selection about the centre of its bounds (also when both are 100). Returns whether the
// selection was transformed.
// A map whose result would not be representable is refused with a message (false).
bool ApplyStretch(Document& document, TransformDialogValues& values, double xPercent, double yPercent,
                  bool bothEqual);

} // namespace velmar
