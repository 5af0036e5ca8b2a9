// Device rendering for output that leaves the program (the metafile export): each object in its
// own style, paths as device paths, texts as real text. Logical units are twentieths of a point.
// RenderState caches what was selected last, so a pen, brush or font is made only on a change.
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
    u8 bold = 0;               // kept by ResetRenderState
    u8 italic = 0;             // kept by ResetRenderState
    double escapement = 0;     // tenths of a degree
};

// The one cache of the program run; one output at a time.
RenderState& TheRenderState();
// Back to the values before any output; call at the start of every output.
void ResetRenderState();

void SelectFillBrush(platform::DeviceContext& dc, u32 colour);
// width in points; dash the eight dash bytes; count from GetDashCount.
void SelectStrokePen(platform::DeviceContext& dc, u32 colour, double width, u64 dash, u32 count);
void SelectNullPen(platform::DeviceContext& dc);
// size in points; an empty face means "Arial"; escapement in tenths of a degree.
void SelectTextFont(platform::DeviceContext& dc, const String& face, double size, int escapement, bool bold,
                    bool italic);
// Replays device points with their trace instructions as the figures of the recording path.
void TracePath(platform::DeviceContext& dc, const platform::DevicePoint* points, const u8* types, u32 count);
// A document point through m as a device point: add 0.5, truncate toward zero (saturating).
platform::DevicePoint RenderPoint(const Matrix& m, Point p);

} // namespace velmar
