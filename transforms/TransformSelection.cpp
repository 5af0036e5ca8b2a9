// One affine map applied to every selected object.
#include "transforms/TransformSelection.h"

#include "model/Document.h"

namespace velmar {

void TransformSelection(Document& document, Matrix matrix) {
    for (GraphicObject* object : document.Selection)
        if (object)
            object->Transform(matrix);
}

} // namespace velmar
