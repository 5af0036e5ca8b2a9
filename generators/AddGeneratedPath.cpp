#include "generators/AddGeneratedPath.h"

#include "model/Document.h"
#include "model/History.h"
#include "model/PathObject.h"

namespace velmar {

bool AddGeneratedPath(Document& document, PathObject* path) {
    HistoryStep undoStep(document, StepScope::Insert);
    if (!path)
        return false;
    if (document.AddObject(path))
        return true;
    delete path;
    return false;
}

} // namespace velmar
