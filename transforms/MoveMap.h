// "Verschieben": moving the selection by millimetres.
#pragma once

#include "core/Matrix.h"
#include "core/String.h"

namespace velmar {

class Document;
struct TransformDialogValues;

// The dialog's opening rule: both remembered distances into −1000..1000 mm.
void OpenMoveValues(TransformDialogValues& values);

// A distance as its field shows it: two decimals, "%g mm", decimal comma ("12,5 mm").
String MoveFieldText(double millimetres);

// The translation by (x, y) millimetres in document points.
Matrix MoveMatrix(double xMillimetres, double yMillimetres);

// "OK": remembers both distances (not clamped) and moves the selection, also by (0, 0).
// Returns whether anything was selected.
// A map whose result would not be representable is refused with a message (false).
bool ApplyMove(Document& document, TransformDialogValues& values, double xMillimetres, double yMillimetres);

} // namespace velmar
