// Reading lengths with units into millimetres and showing them again.
#include "generators/LengthEntry.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace velmar {

namespace {

struct LengthUnit {
    std::string_view name;
    double (*toMillimetres)(double value);
};

// Tried in this order; the micro sign comes in both the 8-bit and the UTF-8 form.
const LengthUnit kUnits[] = {
    {"nm", [](double v) { return v / 1000000.0; }},
    {"\xB5m", [](double v) { return v / 1000.0; }},
    {"\xC2\xB5m", [](double v) { return v / 1000.0; }},
    {"\xB5", [](double v) { return v / 1000.0; }},
    {"\xC2\xB5", [](double v) { return v / 1000.0; }},
    {"mm", [](double v) { return v; }},
    {"cm", [](double v) { return v * 10.0; }},
    {"dm", [](double v) { return v * 100.0; }},
    {"m", [](double v) { return v * 1000.0; }},
    {"km", [](double v) { return v * 1000000.0; }},
    {"pt", [](double v) { return v / PointsPerMillimetre; }},
    // Inches, feet and yards go through points, so an inch is 25.3999… mm.
    {"in", [](double v) { return v / PointsPerMillimetre * 72.0; }},
    {"ft", [](double v) { return v / PointsPerMillimetre * 72.0 * 12.0; }},
    {"yd", [](double v) { return v / PointsPerMillimetre * 72.0 * 36.0; }},
    {"mi", [](double v) { return v * 1609344.0; }},
};

bool IsControlOrBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view TrimControls(std::string_view text) {
    while (!text.empty() && IsControlOrBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsControlOrBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether the decimal number in [first, last) that from_chars found out of range is too small
// rather than too large: its exponent (what the digits before the point add to the written one)
// is negative.
bool TooSmall(const char* first, const char* last) {
    long exponent = 0;
    bool leading = true, point = false;
    const char* p = first;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            point = true;
        } else if (leading && *p == '0') {
            if (point)
                --exponent;
        } else {
            leading = false;
            if (!point)
                ++exponent;
        }
    }
    if (p != last) {
        long written = 0;
        std::from_chars(p + 1 + (p[1] == '+'), last, written);
        exponent += written;
    }
    return exponent <= 0;
}

} // namespace

double ReadLeadingNumber(const char* text, const char** end) {
    if (end)
        *end = text;
    if (!text)
        return 0.0;
    const char* p = text;
    while (IsSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // A number starts with a digit (or a point and a digit); "inf" and "nan" are no numbers here.
    const bool digitFirst = IsDigit(p[0]) || (p[0] == '.' && IsDigit(p[1]));
    if (!digitFirst)
        return 0.0;
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(p, p + std::strlen(p), value);
    if (read.ec == std::errc::invalid_argument)
        return 0.0;
    // Beyond the range of a double ("1e999") is no number either; from_chars says so for a
    // value too small as well, which is 0.
    if (read.ec == std::errc::result_out_of_range && !TooSmall(p, read.ptr))
        return 0.0;
    if (read.ec == std::errc::result_out_of_range)
        value = 0.0;
    if (end)
        *end = read.ptr;
    return negative ? -value : value;
}

double ParseLength(const char* text) {
    if (!text)
        return 0.0;
    std::string work(TrimControls(text));
    for (char& c : work)
        if (c == ',')
            c = '.';
    const char* numberEnd = nullptr;
    const double value = ReadLeadingNumber(work.c_str(), &numberEnd);
    if (value == 0.0)
        return 0.0;
    const std::string_view unit = TrimControls(numberEnd);
    if (unit.empty())
        return value;
    for (const LengthUnit& u : kUnits)
        if (u.name == unit)
            return u.toMillimetres(value);
    return value;
}

String FormatNumberG(double value) {
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    String out;
    out.Assign(buffer, static_cast<unsigned>(written.ptr - buffer));
    return out;
}

String FormatLength(double millimetres) {
    String out = FormatNumberG(millimetres);
    out.Append(" mm");
    return out;
}

void DecimalCommaToPoint(String& text) {
    text.ReplaceChar(',', '.');
}

} // namespace velmar
