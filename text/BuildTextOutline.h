// The glyph outlines of a one-line text in font units (an em of 1000, y up, the baseline
// starting at the origin), placed one after another by their cell increments.
#pragma once

namespace velmar {

class PathObject;

// Appends the outlines of text (UTF-8) to path and returns the summed advance in font units.
// A character without outline adds no nodes but still advances; path's style is not touched.
int BuildTextOutline(const char* text, const char* faceName, bool bold, bool italic, PathObject& path);

} // namespace velmar
