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

// Exchanges bits 0..7 and 16..23 and clears the switch byte: COLORREF order to 0xRRGGBB and back.
constexpr u32 SwapRedBlue(u32 word) {
    return ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
}

} // namespace velmar
