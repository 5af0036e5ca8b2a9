// Node lines: one line per move-to or line-to entry, one per Bézier triple, "ClosePath" after
// the entry that carries the close bit.
#include "nativeformat/NativeNodes.h"

#include "nativeformat/NativeNumber.h"

#include <algorithm>

namespace velmar {

namespace {

constexpr u8 kKindBits = 7;
constexpr u8 kCloseBit = 1;
constexpr char kClosePath[] = "ClosePath\r\n";

char* AppendCoordinate(double value, double divisor, char* out) {
    *out++ = '\t';
    return FormatRounded(value / divisor, 4, out);
}

char* AppendPoint(const Point& p, double divisor, char* out) {
    out = AppendCoordinate(p.x, divisor, out);
    return AppendCoordinate(p.y, divisor, out);
}

char* EndLine(char* out) {
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

} // namespace

u32 AppendNodes(String& out, const Point* points, const u8* types, u32 count, bool inMillimetres) {
    const double divisor = inMillimetres ? PointsPerMillimetre : 1.0;
    const u32 before = out.Length();
    // Lines are gathered in a block and appended together.
    constexpr std::size_t kLongestLine = 8 + 6 * (kNumberTextRoom + 1) + sizeof(kClosePath);
    char block[4096];
    char* end = block;
    for (u32 i = 0; i < count; ++i) {
        if (end + kLongestLine > block + sizeof block) {
            out.Append(block, static_cast<u32>(end - block));
            end = block;
        }
        switch (types[i] & kKindBits) {
        case 2:
        case 3:
            *end++ = 'L';
            end = EndLine(AppendPoint(points[i], divisor, end));
            if (types[i] & kCloseBit)
                end = std::copy(kClosePath, kClosePath + sizeof(kClosePath) - 1, end);
            break;
        case 4:
        case 5:
            // Entries missing from a triple cut short at the end read as zero, as array reads do.
            *end++ = 'C';
            for (u32 k = 0; k < 3; ++k)
                end = AppendPoint(i + k < count ? points[i + k] : Point(), divisor, end);
            end = EndLine(end);
            if (i + 2 < count && (types[i + 2] & kCloseBit))
                end = std::copy(kClosePath, kClosePath + sizeof(kClosePath) - 1, end);
            i += 2;
            break;
        case 6:
        case 7:
            *end++ = 'M';
            end = EndLine(AppendPoint(points[i], divisor, end));
            break;
        default:
            break;
        }
    }
    out.Append(block, static_cast<u32>(end - block));
    return out.Length() - before;
}

u32 WriteNodes(String& out, const Point* points, const u8* types, u32 count, bool inMillimetres) {
    out.Clear();
    out.Reserve(count * 25);
    return AppendNodes(out, points, types, count, inMillimetres);
}

} // namespace velmar
