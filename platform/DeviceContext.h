// The drawing surface that Draw and Render talk to: the canvas, the printer, the metafile writer
// and a recording device for tests implement it. Coordinates are device pixels (logical units of
// the metafile), y downwards; colours are the document's colour words (red in the low byte).
#pragma once

#include "core/Types.h"

#include <cstddef>
#include <string>

namespace velmar::raster {
class RasterTarget;
}

namespace velmar::platform {

struct DevicePoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const DevicePoint&) const = default;
};

// Instructions of a traced point list: the low three bits of a path's node types.
constexpr u8 kTraceMoveTo = 6;
constexpr u8 kTraceLineTo = 2;
constexpr u8 kTraceBezierTo = 4; // three consecutive entries: two control points and the end
constexpr u8 kTraceClose = 1;    // added to the last entry of a closed figure

// A font for text output: face, height in device units (negative: character height), angle of
// the baseline in tenths of a degree, weight 400 or 700.
struct FontRequest {
    std::string face;
    int height = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false;
};

class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    // Pens: each selection replaces the pen selected before. Width 0 is the thinnest line.
    virtual void SelectSolidPen(int width, u32 colour) = 0;
    // A dotted pen one pixel wide (the isometric guide lines).
    virtual void SelectDottedPen(u32 colour) = 0;
    // A geometric pen with round ends and joins and the dash and gap lengths given (count 2..8).
    virtual void SelectDashPen(int width, u32 colour, const int* dashes, int count) = 0;
    // No outline at all.
    virtual void SelectNullPen() = 0;
    // The device's default pen: black, thinnest (the inverting feedback uses it).
    virtual void SelectDefaultPen() { SelectSolidPen(0, 0); }
    // Brushes: each selection replaces the brush selected before.
    virtual void SelectSolidBrush(u32 colour) = 0;
    virtual void SelectNullBrush() = 0;

    // Traces a point list with per-point instructions (kTrace*) and strokes it with the pen.
    virtual void StrokeTrace(const DevicePoint* points, const u8* types, std::size_t count) = 0;
    // Traces a point list as one figure list and fills it with the brush (alternate rule, no outline).
    virtual void FillTrace(const DevicePoint* points, const u8* types, std::size_t count) = 0;
    // A line with the pen, both end pixels included.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Outline with the pen, inside with the brush; right and bottom are just outside.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // An ellipse in the box, outline with the pen, inside with the brush.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Inverting mode: every pixel drawn is inverted instead of painted; drawing twice restores.
    virtual void SetInvertMode(bool on) = 0;

    // The image the screen rasteriser draws into directly, with the smooth drawing switch and the
    // row bands of the repaint; null for a device that paints no such image.
    virtual raster::RasterTarget* AsRasterTarget() { return nullptr; }

    // Path recording and text output of the metafile rendering; a screen may ignore them.
    // Begins recording a path: the following MoveTo/LineTo/BezierTo/CloseFigure build it.
    virtual void BeginPath() {}
    // Ends the recording; the path waits for one of the three operations below.
    virtual void EndPath() {}
    virtual void MoveTo(int x, int y) { (void)x, (void)y; }
    virtual void LineTo(int x, int y) { (void)x, (void)y; }
    virtual void BezierTo(DevicePoint c1, DevicePoint c2, DevicePoint end) { (void)c1, (void)c2, (void)end; }
    virtual void CloseFigure() {}
    // Outlines the recorded path with the pen, fills it with the brush, or both.
    virtual void StrokePath() {}
    virtual void FillPath() {}
    virtual void StrokeAndFillPath() {}
    // Text: colour of the letters, the font, and UTF-16 text at a baseline point.
    virtual void SetTextColour(u32 colour) { (void)colour; }
    virtual void SelectFont(const FontRequest& font) { (void)font; }
    virtual void TextOut(int x, int y, const std::u16string& text) { (void)x, (void)y, (void)text; }
};

} // namespace velmar::platform
