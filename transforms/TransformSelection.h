// Applying one affine map to the whole selection: the common road of the transform dialogs and
// of the handle drags of the select tool.
#pragma once

#include "core/Matrix.h"

namespace velmar {

class Document;

// Calls Transform(matrix) once on every selected object, in selection order; each object kind
// takes the map in its own way. An empty selection changes nothing.
void TransformSelection(Document& document, Matrix matrix);

} // namespace velmar
