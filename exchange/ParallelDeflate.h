// One zlib stream made of independently deflated blocks: each block is compressed at level 9 on
// a thread of its own, primed with the 32 KiB before it, and ended on a byte boundary, so the
// blocks join into one deflate stream that any zlib reader takes, barely larger than compress2's.
#pragma once

#include "core/Types.h"

#include <cstddef>

namespace velmar {

// The smallest block; texts shorter than two of them are packed in one piece, as threads would
// gain nothing. Larger texts are cut into about 32 blocks.
constexpr std::size_t kParallelDeflateBlock = 1u << 18;

// Writes the zlib stream of the n bytes at source to dest, which has room for *destLength bytes;
// *destLength receives the stream's length. False when it does not fit or memory runs out; when
// threads run out, fewer do the work.
bool DeflateInBlocks(u8* dest, std::size_t* destLength, const u8* source, std::size_t n);

} // namespace velmar
