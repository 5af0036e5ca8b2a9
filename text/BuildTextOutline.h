// The glyph outlines of a one-line text in font units (an em of 1000, y up, the baseline
// starting at the origin), placed one after another by their cell increments.
#pragma once

#include "core/Matrix.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace velmar {

class PathObject;
struct GlyphNodes; // one character's nodes in font units and its cell increment

// The shared glyphs of one text, in order; holding the run keeps them alive.
struct GlyphRun {
    std::shared_ptr<const void> face;
    std::vector<const GlyphNodes*> glyphs;
};

// Appends the outlines of text (UTF-8) to path and returns the summed advance in font units (a
// double: millions of characters outrun an int). A character without outline adds no nodes but
// still advances; path's style is not touched.
double BuildTextOutline(const char* text, const char* faceName, bool bold, bool italic, PathObject& path);

// The same glyphs as shared ones: fills run and advance, or returns false (run left empty) when the
// font engine's outlines may not be kept.
bool ShareTextGlyphs(const char* text, const char* faceName, bool bold, bool italic, GlyphRun& run,
                     double& advance);

// Appends run's nodes to path exactly as BuildTextOutline lays them out, each point then mapped by
// matrices[0], matrices[1], ... in turn (as a path's Transform after each other would).
void PlaceGlyphRun(const GlyphRun& run, const Matrix* matrices, std::size_t count, PathObject& path);

} // namespace velmar
