// Deflating blocks of a text on several threads and joining them into one zlib stream.
#include "exchange/ParallelDeflate.h"

#include "platform/Processors.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <new>
#include <system_error>
#include <thread>
#include <vector>
#include <zlib.h>

namespace velmar {

namespace {

constexpr std::size_t kWindow = 32768;
constexpr unsigned kMostThreads = 8;

struct Block {
    const u8* data = nullptr;
    std::size_t length = 0;
    std::vector<u8> packed;
    uLong adler = 1;
    bool ok = false;
};

// Raw deflate of one block at level 9, primed with the window before it; every block but the
// last ends with a sync flush (byte-aligned, the stream goes on), the last one finishes it.
void DeflateBlock(Block& block, const u8* window, std::size_t windowLength, bool last) {
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    if (windowLength > 0 && deflateSetDictionary(&stream, window, static_cast<uInt>(windowLength)) != Z_OK) {
        deflateEnd(&stream);
        return;
    }
    try {
        block.packed.resize(deflateBound(&stream, static_cast<uLong>(block.length)) + 16);
    } catch (const std::bad_alloc&) { // on a helper thread: leaves the block failed
        deflateEnd(&stream);
        return;
    }
    stream.next_in = const_cast<Bytef*>(block.data);
    stream.avail_in = static_cast<uInt>(block.length);
    stream.next_out = block.packed.data();
    stream.avail_out = static_cast<uInt>(block.packed.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    block.ok = (last ? result == Z_STREAM_END : result == Z_OK) && stream.avail_in == 0;
    block.packed.resize(block.packed.size() - stream.avail_out);
    deflateEnd(&stream);
    block.adler = adler32(1, block.data, static_cast<uInt>(block.length));
}

bool Join(u8* dest, std::size_t* destLength, const std::vector<Block>& blocks) {
    // The header compress2 writes at level 9: deflate with a 32 KiB window, best compression.
    const u8 header[2] = {0x78, 0xDA};
    std::size_t length = sizeof header + 4;
    for (const Block& block : blocks)
        length += block.packed.size();
    if (length > *destLength)
        return false;
    u8* at = dest;
    std::memcpy(at, header, sizeof header);
    at += sizeof header;
    uLong adler = 1;
    for (const Block& block : blocks) {
        std::memcpy(at, block.packed.data(), block.packed.size());
        at += block.packed.size();
        adler = adler32_combine(adler, block.adler, static_cast<z_off_t>(block.length));
    }
    for (int shift = 24; shift >= 0; shift -= 8)
        *at++ = static_cast<u8>(adler >> shift);
    *destLength = length;
    return true;
}

} // namespace

bool DeflateInBlocks(u8* dest, std::size_t* destLength, const u8* source, std::size_t n) {
    try {
        const std::size_t size = std::max(kParallelDeflateBlock, n / 32);
        std::vector<Block> blocks((n + size - 1) / size);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            blocks[b].data = source + b * size;
            blocks[b].length = std::min(size, n - b * size);
        }
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t b; (b = next++) < blocks.size();) {
                const std::size_t windowLength = b == 0 ? 0 : kWindow;
                DeflateBlock(blocks[b], blocks[b].data - windowLength, windowLength, b + 1 == blocks.size());
            }
        };
        const unsigned threads =
            std::min({platform::UsableProcessors(), kMostThreads, static_cast<unsigned>(blocks.size())});
        {
            // Threads that cannot start leave their blocks to the others; the helpers that run
            // are joined on every way out.
            std::vector<std::jthread> helpers;
            helpers.reserve(threads);
            for (unsigned t = 1; t < threads; ++t) {
                try {
                    helpers.emplace_back(work);
                } catch (const std::system_error&) {
                    break;
                }
            }
            work();
        }
        for (const Block& block : blocks)
            if (!block.ok)
                return false;
        return Join(dest, destLength, blocks);
    } catch (const std::exception&) { // no memory: the caller packs in one piece
        return false;
    }
}

} // namespace velmar
