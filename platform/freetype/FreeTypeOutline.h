// Conversion of a FreeType outline (26.6 coordinates) into the native contour records of
// FontEngine.h: quadratic runs end at an explicit on-curve point, cubic pieces come in triples.
#pragma once

#include "platform/FontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace velmar::platform {

// A 26.6 coordinate as a 16.16 fixed value (integer part clamped to 16 bits).
Fixed FixedFrom26Dot6(FT_Pos value);

// Appends the contours of outline to out; contours of fewer than two points are left out.
void ConvertFreeTypeOutline(const FT_Outline& outline, GlyphOutline& out);

} // namespace velmar::platform
