// The attribute values of SVG, parsed by SVG++: path data, transforms, lengths, paints, colours,
// lists and style declarations. Each function gives false for a value it cannot read.
#pragma once

#include "core/Matrix.h"
#include "core/Types.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmar::svg {

// Receives the segments of path data in absolute user coordinates, shorthands resolved.
class PathSink {
public:
    virtual ~PathSink() = default;
    virtual void MoveTo(double x, double y) = 0;
    virtual void LineTo(double x, double y) = 0;
    virtual void CubicTo(double x1, double y1, double x2, double y2, double x, double y) = 0;
    virtual void QuadraticTo(double x1, double y1, double x, double y) = 0;
    virtual void ArcTo(double rx, double ry, double rotation, bool large, bool sweep, double x, double y) = 0;
    virtual void Close() = 0;
};

// What precedes an error stays with the sink (as SVG renders a path up to its first error).
bool ParsePathData(std::string_view data, PathSink& sink);
// The whole list as one matrix (x' = m11·x + m21·y + dx in SVG's y-down user space).
bool ParseTransform(std::string_view text, Matrix& out);
// A length in user units (px at 96 dpi); percentages of a viewport of reference user units.
bool ParseLength(std::string_view text, double& out, double reference = 0);
// A list of lengths (stroke-dasharray) or numbers (viewBox, points), separated by commas or blanks.
bool ParseLengthList(std::string_view text, std::vector<double>& out);
bool ParseNumberList(std::string_view text, std::vector<double>& out);
bool ParseNumber(std::string_view text, double& out);

enum class PaintKind { None, Colour, CurrentColour, Inherit, Reference };

struct Paint {
    PaintKind kind = PaintKind::None;
    u32 rgb = 0;          // 0xRRGGBB for a colour
    std::string fragment; // the id a reference names
    // What a reference falls back on when it cannot be drawn (none when not given).
    PaintKind fallback = PaintKind::None;
    u32 fallbackRgb = 0;
};

bool ParsePaint(std::string_view text, Paint& out);
// A colour (stop-color, color): 0xRRGGBB, or currentColor when asked for.
bool ParseColour(std::string_view text, u32& rgb, bool& current);

// Calls use for each "name: value" of a style attribute or a CSS block, in order.
void ForEachDeclaration(std::string_view style,
                        const std::function<void(std::string_view name, std::string_view value)>& use);

} // namespace velmar::svg
