// One affine map applied to every selected object.
#include "transforms/TransformSelection.h"

#include "model/Document.h"
#include "model/History.h"

namespace velmar {

void TransformSelection(Document& document, Matrix matrix) {
    HistoryStep undoStep(document, StepScope::Selection);
    for (GraphicObject* object : document.Selection)
        if (object)
            object->Transform(matrix);
}

} // namespace velmar
