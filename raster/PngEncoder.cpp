// Hand-written because the picture export measured it faster: the rows are cut into strips that
// are filtered and deflated on all cores at a fast level, each strip ending its deflate stream
// on a byte boundary without closing it, so the strips join into the one zlib stream of the
// image; each strip is an IDAT chunk of its own, and the Adler-32 sums of the strips combine.
// 100 000 generated paths at 100 %: about six times faster than the painter's PNG writer.
#include "raster/PngEncoder.h"

#include "raster/WorkerPool.h"

#include <algorithm>
#include <new>
#include <vector>
#include <zlib.h>

namespace velmar::raster {

namespace {

// A strip is deflated on its own; fewer rows would cost compression, more would leave cores idle.
constexpr int kRowsPerStrip = 64;
// Flat areas of a drawing compress well at once; higher levels cost much time for little.
constexpr int kLevel = 2;

void PutU32(std::string& out, u32 value) {
    const char bytes[] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                          static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutU32(out, static_cast<u32>(data.size()));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out += data;
    const auto* crcFrom = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    PutU32(out, static_cast<u32>(crc32(0, crcFrom, static_cast<uInt>(out.size() - typeAt))));
}

struct Strip {
    std::string chunk; // the whole IDAT chunk
    uLong adler = 1, length = 0;
    bool ok = false;
};

// The rows [top, bottom) each with filter Up (the difference to the row above), as RGB or RGBA
// bytes.
void FilterRows(const u8* bits, int width, std::ptrdiff_t bytesPerLine, int top, int bottom, bool alpha,
                std::vector<u8>& out) {
    const std::size_t channels = alpha ? 4 : 3;
    const std::size_t rowBytes = 1 + channels * static_cast<std::size_t>(width);
    out.resize(rowBytes * static_cast<std::size_t>(bottom - top));
    u8* to = out.data();
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const u32*>(bits + y * bytesPerLine);
        const u32* above = y > 0 ? reinterpret_cast<const u32*>(bits + (y - 1) * bytesPerLine) : nullptr;
        *to++ = 2;
        for (int x = 0; x < width; ++x) {
            const u32 p = row[x], q = above ? above[x] : 0;
            to[0] = static_cast<u8>((p >> 16) - (q >> 16));
            to[1] = static_cast<u8>((p >> 8) - (q >> 8));
            to[2] = static_cast<u8>(p - q);
            if (alpha)
                to[3] = static_cast<u8>((p >> 24) - (q >> 24));
            to += channels;
        }
    }
}

void DeflateStrip(const u8* bits, int width, std::ptrdiff_t bytesPerLine, int top, int bottom, bool alpha,
                  bool last, Strip& strip) {
    std::vector<u8> filtered;
    FilterRows(bits, width, bytesPerLine, top, bottom, alpha, filtered);
    strip.adler = adler32(1, filtered.data(), static_cast<uInt>(filtered.size()));
    strip.length = filtered.size();
    z_stream stream{};
    const int started = deflateInit2(&stream, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    if (started == Z_MEM_ERROR)
        throw std::bad_alloc();
    if (started != Z_OK)
        return;
    std::string data(deflateBound(&stream, static_cast<uLong>(filtered.size())) + 16, '\0');
    stream.next_in = filtered.data();
    stream.avail_in = static_cast<uInt>(filtered.size());
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = static_cast<uInt>(data.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    strip.ok = last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
    data.resize(stream.total_out);
    deflateEnd(&stream);
    if (strip.ok)
        PutChunk(strip.chunk, "IDAT", data);
}

} // namespace

bool EncodePng(const u8* bits, int width, int height, std::ptrdiff_t bytesPerLine, const PngFormat& format,
               std::string& png) {
    if (width <= 0 || height <= 0)
        return false;
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    png.append(kSignature, 8);
    std::string header;
    PutU32(header, static_cast<u32>(width));
    PutU32(header, static_cast<u32>(height));
    // 8 bits, RGB or RGBA, deflate, adaptive filters, no interlace.
    header += std::string(format.alpha ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
    PutChunk(png, "IHDR", header);
    if (format.dotsPerMetre > 0) {
        std::string physical;
        PutU32(physical, format.dotsPerMetre);
        PutU32(physical, format.dotsPerMetre);
        physical += '\x01'; // the unit is the metre
        PutChunk(png, "pHYs", physical);
    }
    const int strips = (height + kRowsPerStrip - 1) / kRowsPerStrip;
    std::vector<Strip> encoded(static_cast<std::size_t>(strips));
    WorkerPool::Shared().Run(encoded.size(), WorkerPool::Threads(), [&](std::size_t s) {
        const int top = static_cast<int>(s) * kRowsPerStrip;
        DeflateStrip(bits, width, bytesPerLine, top, std::min(height, top + kRowsPerStrip), format.alpha,
                     s + 1 == encoded.size(), encoded[s]);
    });
    // The zlib header of a fast level with a 32 KiB window, then the strips and the sum.
    PutChunk(png, "IDAT", std::string("\x78\x01", 2));
    uLong adler = 1;
    for (const Strip& strip : encoded) {
        if (!strip.ok)
            return false;
        png += strip.chunk;
        adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.length));
    }
    std::string sum;
    PutU32(sum, static_cast<u32>(adler));
    PutChunk(png, "IDAT", sum);
    PutChunk(png, "IEND", std::string());
    return true;
}

} // namespace velmar::raster
