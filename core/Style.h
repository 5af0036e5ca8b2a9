// Style words of stroke and fill: colour in bits 0..23 (red lowest, then green, then blue),
// the on/off switch in bits 24..31. Text forms show colours as 0xRRGGBB (see SwapRedBlue).
#pragma once

#include "core/Types.h"

namespace velmar {

constexpr u32 kStyleColourMask = 0x00FFFFFFu;

constexpr u32 StyleColour(u32 word) {
    return word & kStyleColourMask;
}
// Keeps the switch byte.
constexpr u32 WithStyleColour(u32 word, u32 colour) {
    return (word & ~kStyleColourMask) | (colour & kStyleColourMask);
}
// Stores exactly 1 or 0 in the switch byte and keeps the colour.
constexpr u32 WithStyleSwitch(u32 word, bool on) {
    return StyleColour(word) | (on ? 0x01000000u : 0u);
}

// How a path or a text is painted. Colours hold red in the lowest byte; the dash bytes are pairs of
// dash and gap lengths in points, a zero ending them (d0 zero: solid). The defaults are those of a
// new path and of a new drawing's current style.
struct Style {
    u32 StrokeColor = 0x000000;
    u32 FillColor = 0xAAAAAA;
    double PenWidth = 0.25;
    u8 Dash[8] = {};
    bool StrokeOn = true;
    bool FillOn = true;

    constexpr bool operator==(const Style&) const = default;

    // The eight dash bytes as one value, d0 in the lowest byte.
    constexpr u64 DashPattern() const {
        u64 pattern = 0;
        for (int i = 7; i >= 0; --i)
            pattern = (pattern << 8) | Dash[i];
        return pattern;
    }
    constexpr void SetDashPattern(u64 pattern) {
        for (u8& d : Dash) {
            d = static_cast<u8>(pattern & 0xFF);
            pattern >>= 8;
        }
    }
    // The dash bytes in use: 0 (solid), 2, 4, 6 or 8.
    constexpr u32 DashCount() const {
        if (!Dash[0] || !Dash[1])
            return 0;
        if (!Dash[2] || !Dash[3])
            return 2;
        if (!Dash[4] || !Dash[5])
            return 4;
        if (Dash[6] && Dash[7])
            return 8;
        return 6;
    }
    // Colour and switch as one style word.
    constexpr u32 StrokeWord() const { return WithStyleSwitch(StrokeColor, StrokeOn); }
    constexpr u32 FillWord() const { return WithStyleSwitch(FillColor, FillOn); }
};

// Exchanges bits 0..7 and 16..23 and clears the switch byte: COLORREF order to 0xRRGGBB and back.
constexpr u32 SwapRedBlue(u32 word) {
    return ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
}

} // namespace velmar
