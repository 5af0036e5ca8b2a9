// Packing and unpacking the exchange container with zlib.
#include "exchange/CompressedContainer.h"

#include "exchange/ParallelDeflate.h"
#include "platform/Ui.h"

#include <cstring>
#include <limits>
#include <zlib.h>

namespace velmar {

namespace {

// Builds the exchange container in memory and opens it again. Packing reserves room for the worst
// case, deflates the text behind the space kept for the header, and fills in the header last,
// because the compressed length is known only then. Unpacking checks the magic and the announced
// lengths before it moves the buffer aside and inflates into a fresh one. Content without the
// magic passes through unchanged and counts as success.
void PutU32(u8* at, u32 value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<u8>(value >> (8 * i));
}

u32 GetU32(const u8* at) {
    return u32{at[0]} | (u32{at[1]} << 8) | (u32{at[2]} << 16) | (u32{at[3]} << 24);
}

// A large text in one piece: level 9's lazy matching on short hash chains (zlib's deflateTune),
// measured about seven times faster than level 9 on the repetitive exchange text (16 MB: 0.20 s
// against 1.39 s, the blocks on six threads 0.17 s) for some 9 % more bytes.
bool DeflateLargeInOnePiece(u8* dest, uLongf* destLength, const Bytef* source, u32 n) {
    z_stream stream{};
    if (deflateInit(&stream, 9) != Z_OK)
        return false;
    // Has to follow deflateInit, which sets the level 9 search limits that are replaced here.
    deflateTune(&stream, 4, 4, 16, 8);
    stream.next_in = const_cast<Bytef*>(source);
    stream.avail_in = n;
    stream.next_out = dest;
    stream.avail_out = static_cast<uInt>(*destLength);
    // All input and output room is handed over at once, so anything but Z_STREAM_END, such as Z_OK
    // when the room runs out, means an incomplete stream.
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    *destLength = stream.total_out;
    deflateEnd(&stream);
    return done;
}

void ReportMismatch() {
    platform::CurrentUi().CaptionedMessage("Decompression error", "File mismatch", platform::kMsgOk);
}

} // namespace

bool PackContainer(cBytes& out, const char* text, u32 n, LargeTextPacking packing) {
    // For n = 5000 the bound is 5000 + 6 + 16 = 5022, and 5034 bytes are reserved with the header.
    // The sum is 64-bit, so a text near 4 GB is refused instead of wrapping.
    const u64 bound = ContainerBound(n);
    if (bound + kContainerHeaderSize > std::numeric_limits<u32>::max() ||
        !out.Reserve(static_cast<u32>(bound + kContainerHeaderSize))) {
        ShowMessage("Zu wenig Speicher!");
        return false;
    }
    uLongf packedLength = static_cast<uLongf>(bound);
    static const Bytef kNothing = 0;
    const Bytef* source = text ? reinterpret_cast<const Bytef*>(text) : &kNothing;
    // A large text is deflated in blocks on several threads; should that fail, in one piece.
    const bool large = text && n >= 2 * kParallelDeflateBlock;
    std::size_t blocksLength = static_cast<std::size_t>(bound);
    if (large && packing == LargeTextPacking::InBlocks &&
        DeflateInBlocks(out.Data() + kContainerHeaderSize, &blocksLength, source, n)) {
        packedLength = static_cast<uLongf>(blocksLength);
    } else if (large) {
        if (!DeflateLargeInOnePiece(out.Data() + kContainerHeaderSize, &packedLength, source, n))
            return false;
    } else if (compress2(out.Data() + kContainerHeaderSize, &packedLength, source, text ? n : 0, 9) != Z_OK) {
        return false;
    }
    out.SetLength(static_cast<u32>(packedLength) + kContainerHeaderSize);
    std::memcpy(out.Data(), kContainerMagic, 4);
    PutU32(out.Data() + 4, static_cast<u32>(packedLength));
    PutU32(out.Data() + 8, n);
    return true;
}

bool IsContainer(const u8* bytes) {
    if (!bytes)
        return false;
    for (u8 expected : kContainerMagic) {
        if (*bytes++ != expected)
            return false;
    }
    return true;
}

bool UnpackContainer(cBytes& buffer) {
    if (buffer.Length() == 0 || buffer.Length() < 4 || !IsContainer(buffer.Data()))
        return true;
    // A compressed size of 100 requires exactly 112 bytes here. Adding in 64 bits keeps a size
    // near the u32 limit from wrapping round to a match.
    if (buffer.Length() < kContainerHeaderSize ||
        u64{GetU32(buffer.Data() + 4)} + kContainerHeaderSize != buffer.Length()) {
        ReportMismatch();
        return false;
    }
    const u32 packedLength = GetU32(buffer.Data() + 4);
    const u32 textLength = GetU32(buffer.Data() + 8);
    if (textLength > kContainerMaxText) {
        ReportMismatch();
        return false;
    }
    // The compressed bytes must outlive the inflating, which reads from packed while it writes to
    // buffer.
    cBytes packed(std::move(buffer));
    buffer = cBytes();
    int result = Z_MEM_ERROR;
    uLongf unpackedLength = 0;
    if (buffer.Reserve(textLength == 0 ? 1 : textLength)) {
        unpackedLength = textLength;
        result =
            uncompress(buffer.Data(), &unpackedLength, packed.Data() + kContainerHeaderSize, packedLength);
    }
    // A stream holding more than the announced text size does not fit and fails. After a failure
    // the buffer is empty and the container's bytes are gone.
    buffer.SetLength(result == Z_OK ? static_cast<u32>(unpackedLength) : 0);
    return result == Z_OK;
}

} // namespace velmar
