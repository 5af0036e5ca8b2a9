// Locale-independent number formatting and reading for the native format.
#include "nativeformat/NativeNumber.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace velmar {

namespace {

// Leading number of a decimal token, as strtod reads it.
double ReadDecimal(const char* first, const char* last) {
    double value = 0;
    // from_chars accepts no leading plus, so it is taken off here.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-')
            return 0; // a second sign ends the number before it began
    }
    bool negative = first != last && *first == '-';
    const char* digits = negative ? first + 1 : first;
    // from_chars does not know the "0x" prefix either; it is skipped by hand and the sign put back
    // afterwards, so "-0x1A" gives -26.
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
                // The sign of the exponent tells the two cases apart: "1e-999" gives 0 and "1e999"
                // infinity.
                tiny = q + 1 != last && q[1] == '-';
                break;
            }
        value = tiny ? 0.0 : HUGE_VAL;
        return negative ? -value : value;
    }
    return result.ec == std::errc() ? value : 0.0;
}

} // namespace

char* FormatHex(u32 value, int minDigits, char* out) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char digits[8];
    int count = 0;
    // The digits come out lowest first and are reversed below. The loop runs at least once, so 0
    // still gives one digit.
    do {
        digits[count++] = kDigits[value & 15];
        value >>= 4;
    } while (value);
    // The bound of 8 keeps a larger minDigits from running past the buffer.
    while (count < minDigits && count < 8)
        digits[count++] = '0';
    while (count)
        *out++ = digits[--count];
    // No terminator is written; the caller goes on from the returned end.
    return out;
}

char* FormatUnsigned(u32 value, char* out) {
    return std::to_chars(out, out + kNumberTextRoom, value).ptr;
}

// Gathers all digits as one integer and counts those after the point: "-12.50" gives 1250 with two
// decimals, and 1250 / 100 negated is -12.5. On false, stop and value are left untouched.
bool ReadPlainDecimal(const char* first, const char* last, const char*& stop, double& value) {
    // [-]digits[.digits] with at most 15 digits is one exact division: both operands are exact
    // doubles, so the quotient is the correctly rounded value.
    static constexpr double kScale[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = first;
    bool negative = p != last && *p == '-';
    if (p != last && (*p == '-' || *p == '+'))
        ++p;
    u64 mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (; p != last; ++p) {
        unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
        if (digit < 10) {
            // May wrap around on a long run of digits, which does no harm: more than 15 digits are
            // refused below before the mantissa is used.
            mantissa = mantissa * 10 + digit;
            ++digits;
            decimals += point;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // An exponent or an "x" right after the digits means that the number goes on, so the general
    // reader must take the token from its start. The digit limit also keeps decimals within
    // kScale.
    if (digits == 0 || digits > 15 || (p != last && (*p == 'e' || *p == 'E' || *p == 'x' || *p == 'X')))
        return false;
    double magnitude = static_cast<double>(mantissa) / kScale[decimals];
    // Negating the double rather than the integer keeps the sign of "-0".
    value = negative ? -magnitude : magnitude;
    stop = p;
    return true;
}

double ReadDouble(std::string_view token) {
    const char* last = token.data() + token.size();
    const char* stop = nullptr;
    double value = 0;
    // Most of the work is avoided for short plain numbers; what follows the number is ignored, so
    // "5x" reads as 5.
    if (ReadPlainDecimal(token.data(), last, stop, value))
        return value;
    return ReadDecimal(token.data(), last);
}

bool ReadWholeNumber(std::string_view token, double& value) {
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+')
        ++first;
    if (first == last || *first == '+')
        return false;
    const std::from_chars_result read = std::from_chars(first, last, value);
    // Reading must also end at the token's end: "5x" parses as 5 but stops at the x. value may
    // then already be changed, so it counts only when the result is true.
    return read.ec == std::errc() && read.ptr == last;
}

int ReadInt(std::string_view token) {
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+')
        ++first;
    long long value = 0;
    auto result = std::from_chars(first, last, value);
    // Beyond even long long, from_chars stores nothing, so the sign in the text picks the limit.
    // Numbers that fit long long but not int are clamped below: "3000000000" gives INT_MAX.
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
    // from_chars takes no sign for an unsigned type, so it is read here and applied at the end.
    if (first != last && (*first == '+' || *first == '-'))
        negative = *first++ == '-';
    // The prefix is skipped only when a hex digit follows; otherwise the leading 0 is itself the
    // number.
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X') &&
        std::isxdigit(static_cast<unsigned char>(first[2])))
        first += 2;
    unsigned long long value = 0;
    auto result = std::from_chars(first, last, value, 16);
    // This test comes before the sign is applied, so a magnitude above 32 bits gives all ones with
    // a minus too.
    if (result.ec == std::errc::result_out_of_range || value > 0xFFFFFFFFull)
        return 0xFFFFFFFFu;
    if (result.ec != std::errc())
        return 0;
    // A minus wraps around modulo 2^32: "-1" gives 0xFFFFFFFF.
    return negative ? 0u - static_cast<u32>(value) : static_cast<u32>(value);
}

} // namespace velmar
