// Which filled shape a click falls inside: the fills a user sees, for clicks that hit no outline.
#pragma once

namespace velmar {

class Document;
class GraphicObject;
class PathObject;

// Whether (x, y) lies inside the path's figures by the even-odd rule, each figure closed by a
// line from its end to its start, as its fill is drawn.
bool PathContains(const PathObject& path, double x, double y);

// The topmost visible object whose drawn inside holds the document point (x, y): a filled closed
// path, a text (by its glyph outline), or a group holding one (groups are picked as a whole).
// Null when none does.
GraphicObject* HitTestInside(Document& document, double x, double y);

} // namespace velmar
