// Hands a generated path to the document, as the "OK" of every generator dialog does.
#pragma once

namespace velmar {

class Document;
class PathObject;

// Adds path to the current layer as the only selected object. A path the document cannot take
// (no layer could be made) is destroyed; false then, and for a null path.
bool AddGeneratedPath(Document& document, PathObject* path);

} // namespace velmar
