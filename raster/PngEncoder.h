// PNG files of 32-bit pixel rows (0xffRRGGBB), encoded in strips of rows on the worker pool.
#pragma once

#include "core/Types.h"

#include <cstddef>
#include <string>

namespace velmar::raster {

// Appends to png the PNG file (8-bit RGB) of the height rows of width pixels at bits,
// bytesPerLine apart. False when zlib fails (png is then unusable); std::bad_alloc, from the
// strip that found no memory, once every strip is done.
bool EncodePng(const u8* bits, int width, int height, std::ptrdiff_t bytesPerLine, std::string& png);

} // namespace velmar::raster
