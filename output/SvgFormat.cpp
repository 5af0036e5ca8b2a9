// The shared pieces of the SVG writer.
#include "output/SvgFormat.h"

#include "core/FormatG.h"
#include "core/RoundTo.h"
#include "core/Style.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace velmar {

namespace {

bool IsContinuation(std::string_view text, std::size_t i) {
    return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at i that XML allows, 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        length = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || next < low || next > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(text, i + k))
            return 0;
    }
    // U+FFFE and U+FFFF are not characters of XML.
    if (c == 0xEF && next == 0xBF && static_cast<unsigned char>(text[i + 2]) >= 0xBE)
        return 0;
    return length;
}

// units / 10000 with the decimals it needs, trailing zeros dropped; no sign for zero.
char* FormatTenThousandths(char* out, long long units) {
    unsigned long long magnitude = static_cast<unsigned long long>(units);
    if (units < 0) {
        *out++ = '-';
        magnitude = 0ULL - magnitude;
    }
    out = std::to_chars(out, out + 20, magnitude / 10000).ptr;
    unsigned fraction = static_cast<unsigned>(magnitude % 10000);
    if (fraction != 0) {
        *out++ = '.';
        for (unsigned scale = 1000; fraction != 0; scale /= 10) {
            *out++ = static_cast<char>('0' + fraction / scale);
            fraction %= scale;
        }
    }
    return out;
}

} // namespace

char* FormatSvgNumber(char* out, double value) {
    return FormatG(value, out);
}

char* FormatSvgCoordinate(char* out, double value) {
    // Every digit before the four decimals is kept (not six significant ones as "%g" keeps), so a
    // reader gets each point back within a ten-thousandth of a point, however far from the corner.
    const double rounded = RoundTo(value, 4);
    if (!std::isfinite(rounded) || std::fabs(rounded) >= 1e12)
        return FormatG(rounded, out);
    // Written from the whole ten-thousandths, which the double holds exactly below 1e11: the
    // same digits as a fixed-point conversion, in less than half its time.
    if (std::fabs(rounded) < 1e11)
        return FormatTenThousandths(out, std::llround(rounded * 10000.0));
    char* end = std::to_chars(out, out + kSvgNumberRoom, rounded, std::chars_format::fixed, 4).ptr;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    if (end - out == 2 && out[0] == '-' && out[1] == '0')
        *out = '0', end = out + 1;
    return end;
}

void AppendSvgCoordinate(String& out, double value) {
    char text[kSvgNumberRoom];
    out.Append(text, static_cast<u32>(FormatSvgCoordinate(text, value) - text));
}

void AppendSvgNumber(String& out, double value) {
    char text[kSvgNumberRoom];
    out.Append(text, static_cast<u32>(FormatSvgNumber(text, value) - text));
}

void AppendSvgIndent(String& out, int level) {
    static constexpr char kTabs[] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    if (level > 20)
        level = 20;
    if (level > 0)
        out.Append(kTabs, static_cast<u32>(level));
}

void AppendSvgColour(String& out, u32 colour) {
    static constexpr char kHex[] = "0123456789abcdef";
    const u32 rgb = SwapRedBlue(colour);
    char text[7] = {'#'};
    for (int i = 0; i < 6; ++i)
        text[1 + i] = kHex[(rgb >> (20 - 4 * i)) & 0xF];
    out.Append(text, 7);
}

void AppendSvgEscaped(String& out, std::string_view text, bool inAttribute) {
    std::size_t plain = 0; // start of the run not yet written
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const char* replacement = nullptr;
        std::size_t length = 1;
        if (c >= 0x80) {
            length = Utf8SequenceLength(text, i);
            if (length) {
                i += length;
                continue;
            }
            length = 1;
            replacement = "\xEF\xBF\xBD"; // U+FFFD for a byte that is not UTF-8
        } else if (c == '&')
            replacement = "&amp;";
        else if (c == '<')
            replacement = "&lt;";
        else if (c == '>')
            replacement = "&gt;";
        else if (c == '"' && inAttribute)
            replacement = "&quot;";
        else if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
            ++i;
            continue;
        } else
            replacement = "";
        out.Append(text.data() + plain, static_cast<u32>(i - plain));
        out.Append(replacement);
        i += length;
        plain = i;
    }
    out.Append(text.data() + plain, static_cast<u32>(text.size() - plain));
}

void AppendSvgFill(String& out, bool on, u32 colour) {
    out.Append("fill: ");
    if (!on) {
        out.Append("none; ");
        return;
    }
    AppendSvgColour(out, colour);
    out.Append("; ");
}

void AppendSvgStroke(String& out, bool on, u32 colour, double width, u64 dash, u32 count, double scale) {
    out.Append("stroke: ");
    if (!on) {
        out.Append("none; ");
        return;
    }
    AppendSvgColour(out, colour);
    out.Append("; stroke-width: ");
    AppendSvgNumber(out, RoundTo(width / scale, 3));
    out.Append("; ");
    if (count == 0)
        return;
    if (count > 8)
        count = 8;
    out.Append("stroke-dasharray:");
    for (u32 i = 0; i < count; i += 2) {
        out.Append(" ");
        AppendSvgNumber(out, RoundTo(static_cast<u8>(dash >> (8 * i)) / scale, 3));
        out.Append(" ");
        AppendSvgNumber(out, RoundTo(static_cast<u8>(dash >> (8 * (i + 1))) / scale, 3));
    }
    out.Append("; ");
}

} // namespace velmar
