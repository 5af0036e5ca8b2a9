// The attributes last written to, or read from, a native text. A writer emits an attribute line
// only when a value differs from its state; a reader gives every new object the state it holds.
// Each writer and each read of a text has a state of its own, starting from these values.
#pragma once

#include "core/String.h"
#include "core/Types.h"

#include <array>

namespace velmar {

struct NativeStyleState {
    u32 strokeColor = 0; // colour bits, red in the lowest byte
    u32 fillColor = 0xFFFFFF;
    double penWidth = 1.0;
    u64 dash = 0; // d0 in the lowest byte
    String fontName{"Arial"};
    bool bold = false;
    bool italic = false;
    double textSize = 12.0;
    std::array<double, 4> textTransform{1, 0, 0, 1}; // m11, m12, m21, m22
};

class GraphicObject;

// Gives a path or text read from a file the style of the state: fill on for the paint letters B
// and F, stroke on for B and S, and the colours, pen width and dash of the state.
void ApplyNativeStyle(GraphicObject& object, char letter, const NativeStyleState& state);

} // namespace velmar
