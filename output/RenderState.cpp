// The rendering cache and the selections that consult it.
#include "output/RenderState.h"

#include "core/Pixel.h"
#include "draw/DashPen.h"

#include <string_view>

namespace velmar {

namespace {

// The face of a font request holds at most 31 bytes; a cut never splits a UTF-8 sequence.
std::string_view CutFace(std::string_view face) {
    constexpr std::size_t kLongest = 31;
    if (face.size() <= kLongest)
        return face;
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(face[cut]) & 0xC0) == 0x80)
        --cut;
    return face.substr(0, cut);
}

} // namespace

RenderState& TheRenderState() {
    static RenderState state;
    return state;
}

void ResetRenderState() {
    RenderState& state = TheRenderState();
    const u8 bold = state.bold, italic = state.italic;
    state = RenderState();
    state.bold = bold;
    state.italic = italic;
}

void SelectFillBrush(platform::DeviceContext& dc, u32 colour) {
    RenderState& state = TheRenderState();
    if (colour == state.brushColour)
        return;
    state.brushColour = colour;
    dc.SelectSolidBrush(colour);
}

void SelectStrokePen(platform::DeviceContext& dc, u32 colour, double width, u64 dash, u32 count) {
    RenderState& state = TheRenderState();
    const int w = ToPixel(width * LogicalUnitsPerPoint);
    if (colour == state.penColour && w == state.penWidth && count == state.dashCount &&
        (count == 0 || dash == state.dash))
        return;
    state.penColour = colour;
    state.penWidth = w;
    state.dash = dash;
    state.dashCount = count;
    if (count == 0) {
        dc.SelectSolidPen(w, colour);
        return;
    }
    u8 bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<u8>(dash >> (8 * i));
    CreateDashPen(dc, w, colour, count, bytes, LogicalUnitsPerPoint);
}

void SelectNullPen(platform::DeviceContext& dc) {
    RenderState& state = TheRenderState();
    if (state.penColour == kNoRenderColour)
        return;
    state.penColour = kNoRenderColour;
    dc.SelectNullPen();
}

void SelectTextFont(platform::DeviceContext& dc, const String& face, double size, int escapement, bool bold,
                    bool italic) {
    RenderState& state = TheRenderState();
    const String requested = face.IsEmpty() ? String("Arial") : face;
    const int height = ToPixel(size * LogicalUnitsPerPoint);
    if (requested == state.fontFace && height == state.fontHeight && u8{bold} == state.bold &&
        u8{italic} == state.italic && escapement == state.escapement)
        return;
    state.fontFace = requested;
    state.fontHeight = height;
    state.bold = bold;
    state.italic = italic;
    state.escapement = escapement;
    platform::FontRequest font;
    font.face.assign(CutFace(requested.View()));
    font.height = -height;
    font.escapement = escapement;
    font.weight = bold ? 700 : 400;
    font.italic = italic;
    dc.SelectFont(font);
}

void TracePath(platform::DeviceContext& dc, const platform::DevicePoint* points, const u8* types, u32 count) {
    for (u32 j = 0; j < count; ++j) {
        const u8 kind = types[j] & platform::kTraceMoveTo;
        if (kind == platform::kTraceMoveTo) {
            dc.MoveTo(points[j].x, points[j].y);
        } else if (kind == platform::kTraceLineTo) {
            dc.LineTo(points[j].x, points[j].y);
            if (types[j] & platform::kTraceClose)
                dc.CloseFigure();
        } else if (kind == platform::kTraceBezierTo && j + 2 < count) {
            dc.BezierTo(points[j], points[j + 1], points[j + 2]);
            j += 2;
            if (types[j] & platform::kTraceClose)
                dc.CloseFigure();
        }
    }
}

platform::DevicePoint RenderPoint(const Matrix& m, Point p) {
    m.Apply(p.x, p.y);
    return {ToPixel(p.x), ToPixel(p.y)};
}

} // namespace velmar
