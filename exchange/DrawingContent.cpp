// Telling drawing files apart by their first bytes.
#include "exchange/DrawingContent.h"

#include "exchange/CompressedContainer.h"
#include "nativeformat/NativeReader.h"

#include <cstdio>
#include <memory>

namespace velmar {

namespace {

// Enough for the native header line, the container's magic and the exchange header.
constexpr std::size_t kStartBytes = 256;

} // namespace

DrawingContent ContentOfBytes(std::string_view start) {
    if (HasNativeHeader(start))
        return DrawingContent::Native;
    // IsContainer reads up to the magic's length and stops at the first mismatch.
    const std::string terminated(start);
    if (IsContainer(reinterpret_cast<const u8*>(terminated.c_str())) || start.starts_with("% JGS"))
        return DrawingContent::Exchange;
    return DrawingContent::Unknown;
}

DrawingContent ContentOfFile(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return DrawingContent::Unknown;
    char start[kStartBytes];
    const std::size_t n = std::fread(start, 1, sizeof start, file.get());
    return ContentOfBytes(std::string_view(start, n));
}

} // namespace velmar
