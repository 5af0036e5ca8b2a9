// Attribute lines with their compression against the shared state.
#include "nativeformat/NativeAttributes.h"

#include "core/RoundTo.h"
#include "core/Style.h"
#include "nativeformat/NativeNumber.h"
#include "nativeformat/NativeStyleState.h"

#include <cstring>

namespace velmar {

namespace {

u32 AppendColourLine(String& out, const char* keyword, u32 colour, int minDigits) {
    char line[64];
    std::size_t length = std::strlen(keyword);
    std::memcpy(line, keyword, length);
    char* end = line + length;
    *end++ = ' ';
    end = FormatHex(SwapRedBlue(colour), minDigits, end);
    *end++ = '\r';
    *end++ = '\n';
    out.Append(line, static_cast<u32>(end - line));
    return static_cast<u32>(end - line);
}

u64 NormalisedDash(u64 pattern) {
    return (pattern & 0xFF) == 0 ? 0 : pattern;
}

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

u32 WriteStrokeColor(String& out, u32 colour) {
    NativeStyleState& state = TheNativeStyleState();
    colour = StyleColour(colour);
    if (colour == state.strokeColor)
        return 0;
    state.strokeColor = colour;
    return AppendColourLine(out, "StrokeColor", colour, 6);
}

u32 WriteFillColor(String& out, u32 colour) {
    NativeStyleState& state = TheNativeStyleState();
    colour = StyleColour(colour);
    if (colour == state.fillColor)
        return 0;
    state.fillColor = colour;
    return AppendColourLine(out, "FillColor", colour, 1);
}

u32 WritePenWidth(String& out, double width) {
    NativeStyleState& state = TheNativeStyleState();
    if (width == state.penWidth)
        return 0;
    state.penWidth = width;
    u32 before = out.Length();
    double rounded = RoundTo(width, 2);
    AppendNumberLine(out, "PenWidth", &rounded, 1);
    return out.Length() - before;
}

u32 WriteDash(String& out, u64 pattern) {
    NativeStyleState& state = TheNativeStyleState();
    pattern = NormalisedDash(pattern);
    if (pattern == NormalisedDash(state.dash))
        return 0;
    state.dash = pattern;
    char line[64] = "PenDash";
    char* end = line + 7;
    if (DashByte(pattern, 0) == 0 || DashByte(pattern, 1) == 0) {
        *end++ = ' ';
        *end++ = '0';
    } else {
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
    out.Append(line, static_cast<u32>(end - line));
    return static_cast<u32>(end - line);
}

u32 WriteFont(String& out, const String& name, bool bold, bool italic) {
    NativeStyleState& state = TheNativeStyleState();
    bool due = state.fontName.View() != name.View() || state.bold != bold || state.italic != italic;
    state.fontName = name;
    state.bold = bold;
    state.italic = italic;
    if (!due)
        return 0;
    const char* style = bold ? (italic ? "bi" : "b") : (italic ? "i" : "n");
    u32 before = out.Length();
    out.Append("TextFont ");
    out.Append(style);
    out.Append(' ');
    out.Append(name);
    out.Append("\r\n");
    return out.Length() - before;
}

u32 WriteTextSize(String& out, double size) {
    NativeStyleState& state = TheNativeStyleState();
    bool due = RoundTo(size, 2) != RoundTo(state.textSize, 2);
    state.textSize = size;
    if (!due)
        return 0;
    u32 before = out.Length();
    double rounded = RoundTo(size, 1);
    AppendNumberLine(out, "TextSize", &rounded, 1);
    return out.Length() - before;
}

u32 WriteTextTransform(String& out, const std::array<double, 4>& m) {
    NativeStyleState& state = TheNativeStyleState();
    std::array<double, 4> rounded;
    for (int i = 0; i < 4; ++i)
        rounded[i] = RoundTo(m[i], 4);
    if (rounded == state.textTransform)
        return 0;
    state.textTransform = rounded;
    u32 before = out.Length();
    AppendNumberLine(out, "TextTransform", rounded.data(), 4);
    return out.Length() - before;
}

} // namespace velmar
