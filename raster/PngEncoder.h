// PNG files of 32-bit pixel rows (0xffRRGGBB), encoded in strips of rows on the worker pool.
#pragma once

#include "core/Types.h"

#include <cstddef>
#include <string>

namespace velmar::raster {

// What the file records beyond the pixels; new fields keep the old files as their default.
struct PngFormat {
    // The pixels' alpha (0xAARRGGBB, not premultiplied) kept: 8-bit RGBA instead of RGB.
    bool alpha = false;
    // The resolution in a pHYs chunk, 0 for none.
    u32 dotsPerMetre = 0;
};

// Appends to png the PNG file of the height rows of width pixels at bits, bytesPerLine apart.
// False when zlib fails (png is then unusable); std::bad_alloc, from the strip that found no
// memory, once every strip is done.
bool EncodePng(const u8* bits, int width, int height, std::ptrdiff_t bytesPerLine, const PngFormat& format,
               std::string& png);

} // namespace velmar::raster
