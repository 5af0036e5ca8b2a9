/*
 * Puts a path into a document inside one insert step of the history and gives up ownership only
 * after the document has accepted it.
 */
#include "generators/AddGeneratedPath.h"

#include "model/Document.h"
#include "model/History.h"
#include "model/PathObject.h"

#include <memory>

namespace velmar {

bool AddGeneratedPath(Document& document, PathObject* path) {
    HistoryStep undoStep(document, StepScope::Insert);
    std::unique_ptr<PathObject> owned(path);
    if (!owned || !document.AddObject(owned.get()))
        return false;
    owned.release();
    return true;
}

} // namespace velmar
