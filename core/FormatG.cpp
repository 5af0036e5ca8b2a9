// "%g" of a double without printf, for every writer: a short exact route for the plain notation
// of the values a drawing holds, one for rounded numbers from their digits, and std::to_chars
// (which gives printf's text) for every doubtful case.
#include "core/FormatG.h"

#include "core/RoundTo.h"
#include "core/Types.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace velmar {

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr u64 kPowerInts[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

char* FormatGExact(double value, char* out) {
    return std::to_chars(out, out + kGTextRoom, value, std::chars_format::general, 6).ptr;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes n / 10^decimals (n below 10^8, decimals up to 8) in plain notation without trailing
// zeros after the point.
char* WriteFixed(u32 n, int decimals, char* out) {
    // Eight digits with leading zeros, two at a time.
    char digits[8];
    std::memcpy(digits, kDigitPairs + 2 * (n / 1000000), 2);
    std::memcpy(digits + 2, kDigitPairs + 2 * (n / 10000 % 100), 2);
    std::memcpy(digits + 4, kDigitPairs + 2 * (n / 100 % 100), 2);
    std::memcpy(digits + 6, kDigitPairs + 2 * (n % 100), 2);
    const int point = 8 - decimals; // digits before the point
    int first = 0;
    while (first < point - 1 && digits[first] == '0')
        ++first;
    int last = 8;
    while (last > point && digits[last - 1] == '0')
        --last;
    if (point == 0)
        *out++ = '0';
    std::memcpy(out, digits + first, point - first);
    out += point - first;
    if (last > point) {
        *out++ = '.';
        std::memcpy(out, digits + point, last - point);
        out += last - point;
    }
    return out;
}

} // namespace

char* FormatG(double value, char* out) {
    // Lower bounds of the decades 10^-3 .. 10^4 that the plain notation covers here.
    static constexpr double kDecades[] = {1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4};
    // The file holds numbers only: a value that is none is written as 0.
    if (!std::isfinite(value))
        value = 0;
    double magnitude = std::fabs(value);
    if (magnitude == 0) {
        if (std::signbit(value))
            *out++ = '-';
        *out++ = '0';
        return out;
    }
    if (!(magnitude >= 1e-3 && magnitude < 1e5))
        return FormatGExact(value, out);
    int exponent = 4;
    while (magnitude < kDecades[exponent + 3])
        --exponent;
    // Six significant digits: 5 - exponent decimals. The product of the binary mantissa and
    // the power of ten is formed exactly in 128 bits, so rounding is decided on the exact value,
    // ties going to the even digit as printf does.
    int decimals = 5 - exponent;
    u64 bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    u64 mantissa = (bits & ((u64{1} << 52) - 1)) | (u64{1} << 52);
    int shift = 1075 - static_cast<int>(bits >> 52); // magnitude = mantissa / 2^shift, shift in 36..62
    unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * kPowerInts[decimals];
    u64 whole = static_cast<u64>(product >> shift);
    unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
    unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    u64 rounded = whole + ((rest > half || (rest == half && (whole & 1))) ? 1 : 0);
    if (rounded >= 1000000) // rounds up into the next decade
        return FormatGExact(value, out);
    if (value < 0)
        *out++ = '-';
    return WriteFixed(static_cast<u32>(rounded), decimals, out);
}

char* FormatRounded(double value, int decimals, char* out) {
    // RoundTo yields n / 10^decimals with the whole number n below; its "%g" text follows from
    // the digits of n alone, except in the few cases left to the general route.
    if (decimals < 1 || decimals > 4)
        return FormatG(RoundTo(value, decimals), out);
    double n = std::floor(std::fabs(value) * kPowersOfTen[decimals] + 0.5);
    if (!(n < 1e9))
        return FormatG(RoundTo(value, decimals), out);
    u32 whole = static_cast<u32>(n);
    if (whole >= 1000000) {
        // Seven to nine digits: "%g" keeps six; an exact tie or a carry into the next decade
        // depends on the binary value and goes the general route.
        u32 kept, rest, half;
        int dropped;
        if (whole < 10000000) {
            kept = whole / 10, rest = whole % 10, half = 5, dropped = 1;
        } else if (whole < 100000000) {
            kept = whole / 100, rest = whole % 100, half = 50, dropped = 2;
        } else {
            kept = whole / 1000, rest = whole % 1000, half = 500, dropped = 3;
        }
        kept += rest > half ? 1 : 0;
        if (rest == half || kept >= 1000000 || decimals < dropped)
            return FormatG(RoundTo(value, decimals), out);
        whole = kept;
        decimals -= dropped;
    }
    if (value < 0)
        *out++ = '-';
    return WriteFixed(whole, decimals, out);
}

} // namespace velmar
