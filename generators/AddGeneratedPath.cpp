#include "generators/AddGeneratedPath.h"

#include "model/Document.h"
#include "model/PathObject.h"

namespace velmar {

bool AddGeneratedPath(Document& document, PathObject* path) {
    if (!path)
        return false;
    if (document.AddObject(path))
        return true;
    delete path;
    return false;
}

} // namespace velmar
