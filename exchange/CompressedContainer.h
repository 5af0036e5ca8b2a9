// The packed form of exchange files: a 12-byte header (magic "sz\1\1", compressed size C, text
// size N, little-endian) followed by one zlib stream of the whole text.
#pragma once

#include "core/Bytes.h"
#include "core/Types.h"

namespace velmar {

constexpr u8 kContainerMagic[4] = {0x73, 0x7A, 0x01, 0x01};
constexpr u32 kContainerHeaderSize = 12;
// Texts announced as larger than this are refused before any memory is reserved for them.
constexpr u32 kContainerMaxText = 1u << 30;

// Room reserved for the compressed stream of n bytes.
constexpr u64 ContainerBound(u32 n) {
    return u64{n} + (n + u64{1000}) / 1000 + 16;
}

// How a large text is deflated: in blocks on several threads, or in one piece on this one.
enum class LargeTextPacking { InBlocks, InOnePiece };

// out receives the container of the n bytes of text; false (out unusable) when it cannot be made.
// A large text goes in blocks unless asked otherwise, and in one piece when the blocks fail.
bool PackContainer(cBytes& out, const char* text, u32 n,
                   LargeTextPacking packing = LargeTextPacking::InBlocks);
// True when bytes starts with the magic; stops at the first mismatch, so a shorter zero-terminated
// buffer is never read past its end.
bool IsContainer(const u8* bytes);
// Turns a container in buffer into its text in place; any other content stays as it is (true).
// False for a damaged container.
bool UnpackContainer(cBytes& buffer);

} // namespace velmar
