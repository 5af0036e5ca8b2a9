// The tool state word, switching tools, the keys of the canvas and the mouse handlers, which
// dispatch on the tool number.
#pragma once

#include "core/Types.h"
#include "editing/DeleteFromDocument.h"

namespace velmar {

class Document;

constexpr u32 ToolSelect = 0;
constexpr u32 ToolScroll = 1;
constexpr u32 ToolZoom = 2;
constexpr u32 ToolPath = 3;
constexpr u32 ToolNode = 4;
constexpr u32 ToolText = 5;
constexpr u32 ToolRect = 6;
constexpr u32 ToolEllipse = 7;

// Gesture bits of ToolState above the tool number.
constexpr u32 DragActive = 1u << 31;
constexpr u32 RubberBand = 1u << 30;
constexpr u32 MovingFlag = 1u << 29;
constexpr u32 kToolNumberMask = 0x0FFFFFFF;

// Makes tool (a whole ToolState word) current: cursor, node marks, repaint when something is
// selected. Numbers above 7 and the word already current change nothing.
void SetTool(Document& document, u32 tool);

// The zoom factor one step in or out of the zoom table from a whole percentage; from a
// percentage between the steps, the next step in that direction.
double ZoomStepFrom(int percent, bool out);
// One such step about the canvas centre (Strg+Plus, Strg+Minus).
void ZoomStepAboutCentre(Document& document, bool out);

// The wheel: scrolls by kWheelStepPixels per step (sideways with Shift), or with Ctrl zooms
// in (steps > 0) or out one step of the table about the pointer.
constexpr int kWheelStepPixels = 60;
void WheelView(Document& document, int steps, u32 flags, int x, int y);

void OnKeyDown(Document& document, int key, u32 flags);
void OnKeyUp(Document& document, int key, u32 flags);

// Mouse handlers; x, y are canvas pixels, flags carry Shift (4) and Ctrl (8).
void OnLButtonDown(Document& document, u32 flags, int x, int y);
void OnMouseMove(Document& document, u32 flags, int x, int y);
void OnLButtonUp(Document& document, u32 flags, int x, int y);

// The tool number of the current ToolState.
u32 CurrentTool(const Document& document);
// What a delete of the selection takes with the current tool: the selected nodes with the node,
// text, rectangle and ellipse tools (bit value 4 of the tool number), else the objects.
DeleteTarget CurrentDeleteTarget(const Document& document);

} // namespace velmar
