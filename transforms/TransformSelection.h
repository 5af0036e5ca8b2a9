// Applying one affine map to the whole selection: the common road of the transform dialogs and
// of the handle drags of the select tool.
#pragma once

#include "core/Matrix.h"

namespace velmar {

class Document;

// Coordinates beyond this size are not taken: the sum or difference of two of them (a width, a
// centre) and the view's pixel arithmetic must stay finite numbers.
constexpr double kLargestCoordinate = 1e300;

// Calls Transform(matrix) once on every selected object, in selection order; each object kind
// takes the map in its own way. An empty selection changes nothing. False, with nothing changed,
// when the map would carry the selection beyond kLargestCoordinate or is not finite itself.
bool TransformSelection(Document& document, Matrix matrix);

// Tells the user that an operation was refused because its result is not representable.
void ReportUnrepresentableResult();
// The text of that message.
extern const char kUnrepresentableResult[];

} // namespace velmar
