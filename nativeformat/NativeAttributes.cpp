// Attribute lines, each written only when it changes the writer's state.
#include "nativeformat/NativeAttributes.h"

#include "core/RoundTo.h"
#include "core/Style.h"
#include "nativeformat/NativeNumber.h"
#include "nativeformat/NativeWriter.h"

#include <cstring>

namespace velmar {

namespace {

// Assembles the line in a local buffer that must hold the keyword, a blank, up to eight hex digits
// and the line end: "StrokeColor" needs at most 22 of the 64 bytes. The result is the length
// appended.
u32 AppendColourLine(String& out, const char* keyword, u32 colour, int minDigits) {
    char line[64];
    std::size_t length = std::strlen(keyword);
    std::memcpy(line, keyword, length);
    char* end = line + length;
    *end++ = ' ';
    // The reader applies SwapRedBlue again after ReadHex, so both sides must keep the swap.
    end = FormatHex(SwapRedBlue(colour), minDigits, end);
    *end++ = '\r';
    *end++ = '\n';
    out.Append(line, static_cast<u32>(end - line));
    return static_cast<u32>(end - line);
}

// A pattern whose first dash is zero counts as no dash at all, whatever its higher bytes hold:
// 0x0200 becomes 0.
u64 NormalisedDash(u64 pattern) {
    return (pattern & 0xFF) == 0 ? 0 : pattern;
}

// Byte 0 is the lowest. Even bytes are dashes and odd ones gaps, the order in which the reader
// packs them again.
u8 DashByte(u64 pattern, int i) {
    return static_cast<u8>(pattern >> (8 * i));
}

} // namespace

char PaintLetter(bool fill, bool stroke) {
    if (fill)
        return stroke ? 'B' : 'F';
    return stroke ? 'S' : 'N';
}

void AppendNumberLine(String& out, const char* keyword, const double* numbers, int count) {
    // Room for at most four numbers and a keyword of at most 14 characters, as the line end shares
    // the 16 bytes; "TextTransform" takes 13. A longer keyword or a higher count needs a larger
    // buffer.
    char line[16 + 4 * (kNumberTextRoom + 1)];
    std::size_t length = std::strlen(keyword);
    std::memcpy(line, keyword, length);
    char* end = line + length;
    for (int i = 0; i < count; ++i) {
        *end++ = ' ';
        end = FormatG(numbers[i], end);
    }
    *end++ = '\r';
    *end++ = '\n';
    out.Append(line, static_cast<u32>(end - line));
}

u32 NativeWriter::WriteStrokeColor(u32 colour) {
    // The state holds the result of StyleColour, so the colour must pass through it before the
    // comparison.
    colour = StyleColour(colour);
    if (colour == state_.strokeColor)
        return 0;
    state_.strokeColor = colour;
    return AppendColourLine(out_, "StrokeColor", colour, 6);
}

u32 NativeWriter::WriteFillColor(u32 colour) {
    colour = StyleColour(colour);
    if (colour == state_.fillColor)
        return 0;
    state_.fillColor = colour;
    // One digit is the minimum here, six for the stroke: a swapped value of 0xFF gives "FF" here
    // and "0000FF" there. ReadHex reads both alike.
    return AppendColourLine(out_, "FillColor", colour, 1);
}

u32 NativeWriter::WritePenWidth(double width) {
    if (width == state_.penWidth)
        return 0;
    state_.penWidth = width;
    u32 before = out_.Length();
    // Only the text is rounded; the state keeps the full width for the next comparison.
    double rounded = RoundTo(width, 2);
    AppendNumberLine(out_, "PenWidth", &rounded, 1);
    return out_.Length() - before;
}

u32 NativeWriter::WriteDash(u64 pattern) {
    pattern = NormalisedDash(pattern);
    // The stored pattern is normalised too, so two patterns without a first dash compare equal.
    if (pattern == NormalisedDash(state_.dash))
        return 0;
    state_.dash = pattern;
    char line[64] = "PenDash";
    char* end = line + 7;
    if (DashByte(pattern, 0) == 0 || DashByte(pattern, 1) == 0) {
        *end++ = ' ';
        *end++ = '0';
    } else {
        // Writes pairs up to the first one with a zero in it: 0x0203 gives "PenDash 3 2". The
        // reader fills the absent numbers with zeros.
        for (int pair = 0; pair < 4; ++pair) {
            u8 dash = DashByte(pattern, 2 * pair);
            u8 gap = DashByte(pattern, 2 * pair + 1);
            if (dash == 0 || gap == 0)
                break;
            *end++ = ' ';
            end = FormatUnsigned(dash, end);
            *end++ = ' ';
            end = FormatUnsigned(gap, end);
        }
    }
    *end++ = '\r';
    *end++ = '\n';
    out_.Append(line, static_cast<u32>(end - line));
    return static_cast<u32>(end - line);
}

u32 NativeWriter::WriteFont(const String& name, bool bold, bool italic) {
    // Must be worked out before the state takes the new values below.
    bool due = state_.fontName.View() != name.View() || state_.bold != bold || state_.italic != italic;
    state_.fontName = name;
    state_.bold = bold;
    state_.italic = italic;
    if (!due)
        return 0;
    const char* style = bold ? (italic ? "bi" : "b") : (italic ? "i" : "n");
    u32 before = out_.Length();
    // The name comes last because the reader takes the rest of the line as the name, blanks
    // included. It has no length bound, so it goes straight to out_ and not through a fixed
    // buffer.
    out_.Append("TextFont ");
    out_.Append(style);
    out_.Append(' ');
    out_.Append(name);
    out_.Append("\r\n");
    return out_.Length() - before;
}

u32 NativeWriter::WriteTextSize(double size) {
    // Sizes are compared at two decimals but written with one: going from 12.34 to 12.36 writes
    // 12.4.
    bool due = RoundTo(size, 2) != RoundTo(state_.textSize, 2);
    state_.textSize = size;
    if (!due)
        return 0;
    u32 before = out_.Length();
    double rounded = RoundTo(size, 1);
    AppendNumberLine(out_, "TextSize", &rounded, 1);
    return out_.Length() - before;
}

u32 NativeWriter::WriteTextTransform(const std::array<double, 4>& m) {
    std::array<double, 4> rounded;
    // Rounding comes before the comparison, so the state holds exactly the values written and
    // smaller differences give no line.
    for (int i = 0; i < 4; ++i)
        rounded[i] = RoundTo(m[i], 4);
    if (rounded == state_.textTransform)
        return 0;
    state_.textTransform = rounded;
    u32 before = out_.Length();
    AppendNumberLine(out_, "TextTransform", rounded.data(), 4);
    return out_.Length() - before;
}

} // namespace velmar
