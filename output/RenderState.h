// What a DeviceRenderer selected last into its device, and the tracing helpers of device
// rendering. Logical units are twentieths of a point.
#pragma once

#include "core/Matrix.h"
#include "core/Point.h"
#include "core/String.h"
#include "core/Types.h"
#include "platform/DeviceContext.h"

namespace velmar {

inline constexpr double LogicalUnitsPerPoint = 20.0;

// "No colour": also marks the null pen as selected.
inline constexpr u32 kNoRenderColour = 0xFFFFFFFFu;

struct RenderState {
    u32 brushColour = kNoRenderColour;
    u32 penColour = kNoRenderColour;
    u32 textColour = kNoRenderColour;
    int penWidth = -1;  // logical units
    u64 dash = ~u64{0}; // the eight dash bytes of the pen, d0 lowest
    u32 dashCount = 0xFFFFFFFFu;
    String fontFace{"Arial "}; // the blank keeps it from matching any request
    int fontHeight = 87654321; // logical units
    u8 bold = 0;
    u8 italic = 0;
    double escapement = 0; // tenths of a degree
};

// Replays device points with their trace instructions as the figures of the recording path.
void TracePath(platform::DeviceContext& dc, const platform::DevicePoint* points, const u8* types, u32 count);
// A document point through m as a device point: add 0.5, truncate toward zero (saturating).
platform::DevicePoint RenderPoint(const Matrix& m, Point p);

} // namespace velmar
