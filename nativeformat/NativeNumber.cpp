// Locale-independent number formatting and reading for the native format. FormatG takes a short
// exact route for the values a drawing holds and leaves every doubtful case to std::to_chars.
#include "nativeformat/NativeNumber.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace velmar {

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

char* FormatGExact(double value, char* out) {
    return std::to_chars(out, out + kNumberTextRoom, value, std::chars_format::general, 6).ptr;
}

// Writes the digits of n (below 10^7) with `decimals` of them behind the point, without trailing
// zeros after the point.
char* WriteScaled(u32 n, int decimals, char* out) {
    char digits[16];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n);
    while (count <= decimals)
        digits[count++] = '0';
    int skip = 0; // trailing zeros of the fraction
    while (skip < decimals && digits[skip] == '0')
        ++skip;
    for (int i = count - 1; i >= decimals; --i)
        *out++ = digits[i];
    if (skip < decimals) {
        *out++ = '.';
        for (int i = decimals - 1; i >= skip; --i)
            *out++ = digits[i];
    }
    return out;
}

// Leading number of a decimal token, as strtod reads it.
double ReadDecimal(const char* first, const char* last) {
    double value = 0;
    if (first != last && *first == '+')
        ++first;
    bool negative = first != last && *first == '-';
    const char* digits = negative ? first + 1 : first;
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        if (std::from_chars(digits + 2, last, value, std::chars_format::hex).ec != std::errc())
            return 0; // "0x" without hex digits: strtod reads the 0
        return negative ? -value : value;
    }
    auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // strtod gives ±HUGE_VAL on overflow and 0 on underflow; from_chars leaves the value.
        const char* p = digits;
        while (p != last && (*p == '0' || *p == '.'))
            ++p;
        bool tiny = false;
        for (const char* q = p; q != last; ++q)
            if (*q == 'e' || *q == 'E') {
                tiny = q + 1 != last && q[1] == '-';
                break;
            }
        value = tiny ? 0.0 : HUGE_VAL;
        return negative ? -value : value;
    }
    return result.ec == std::errc() ? value : 0.0;
}

} // namespace

char* FormatG(double value, char* out) {
    double magnitude = std::fabs(value);
    if (magnitude == 0) {
        if (std::signbit(value))
            *out++ = '-';
        *out++ = '0';
        return out;
    }
    // Plain notation for 0.001 <= |value| < 100000: exponent e, 5 - e decimals.
    if (!(magnitude >= 1e-3 && magnitude < 1e5))
        return FormatGExact(value, out);
    int exponent = 4;
    while (magnitude < kPowersOfTen[exponent + 3] / 1000)
        --exponent;
    int decimals = 5 - exponent;
    double scaled = magnitude * kPowersOfTen[decimals];
    double whole = std::floor(scaled);
    double fraction = scaled - whole;
    // The product is within 1e-10 of the exact one; near a tie the exact route decides.
    if (std::fabs(fraction - 0.5) < 1e-7)
        return FormatGExact(value, out);
    double rounded = fraction > 0.5 ? whole + 1 : whole;
    if (rounded >= 1e6) // rounds up to the next power of ten
        return FormatGExact(value, out);
    if (value < 0)
        *out++ = '-';
    return WriteScaled(static_cast<u32>(rounded), decimals, out);
}

char* FormatHex(u32 value, int minDigits, char* out) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char digits[8];
    int count = 0;
    do {
        digits[count++] = kDigits[value & 15];
        value >>= 4;
    } while (value);
    while (count < minDigits && count < 8)
        digits[count++] = '0';
    while (count)
        *out++ = digits[--count];
    return out;
}

char* FormatUnsigned(u32 value, char* out) {
    return std::to_chars(out, out + kNumberTextRoom, value).ptr;
}

double ReadDouble(std::string_view token) {
    return ReadDecimal(token.data(), token.data() + token.size());
}

int ReadInt(std::string_view token) {
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+')
        ++first;
    long long value = 0;
    auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range)
        return first != last && *first == '-' ? INT_MIN : INT_MAX;
    if (result.ec != std::errc())
        return 0;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

u32 ReadHex(std::string_view token) {
    const char* first = token.data();
    const char* last = first + token.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-'))
        negative = *first++ == '-';
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X') &&
        std::isxdigit(static_cast<unsigned char>(first[2])))
        first += 2;
    unsigned long long value = 0;
    auto result = std::from_chars(first, last, value, 16);
    if (result.ec == std::errc::result_out_of_range || value > 0xFFFFFFFFull)
        return 0xFFFFFFFFu;
    if (result.ec != std::errc())
        return 0;
    return negative ? 0u - static_cast<u32>(value) : static_cast<u32>(value);
}

} // namespace velmar
