// Conversion of one character's native outline records into path nodes in font units:
// start, line and cubic points by their integer parts, quadratic records by the 0.68 rule.
#pragma once

#include "platform/FontEngine.h"

#include <cstddef>

namespace velmar {

class PathObject;

// The signed integer part of a 16.16 value; the fraction is dropped.
inline double FixedIntegerPart(platform::Fixed f) {
    return f.integer;
}
// The full value, with the fraction over 65535.
inline double FixedFullValue(platform::Fixed f) {
    return f.fraction / 65535.0 + f.integer;
}

// Appends one cubic segment for a quadratic record of n points (its control points, then its
// end point) from the last point of path: only the first and the last control point and the end
// point shape it, pulled by 0.68 × (n − 1).
void QuadSplineToCubic(PathObject& path, const platform::FixedPoint* points, std::size_t n);

// Appends the contours of glyph to path, each one closed; a record of an unknown type ends
// the glyph (the contour being read is still closed).
void AppendGlyphOutline(const platform::GlyphOutline& glyph, PathObject& path);

} // namespace velmar
