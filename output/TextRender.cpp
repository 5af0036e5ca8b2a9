// RenderText: the text as real text in its font, turned like its matrix's baseline.
#include "output/ObjectRender.h"
#include "text/TextObject.h"

#include "encoding/Encoding.h"
#include "geometry/PointMath.h"
#include "output/RenderState.h"

namespace velmar {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The mean of two colours, channel by channel, each half rounded down.
u32 MixedColour(u32 a, u32 b) {
    u32 mixed = 0;
    for (int shift = 0; shift < 24; shift += 8)
        mixed |= ((((a >> shift) & 0xFF) / 2) + (((b >> shift) & 0xFF) / 2)) << shift;
    return mixed;
}

} // namespace

void RenderText(TextObject& text, platform::DeviceContext& dc, Matrix m) {
    if (text.GetText().IsEmpty())
        return;
    const bool fill = text.HasFill(), stroke = text.HasStroke();
    if (!fill && !stroke)
        return;
    const u32 colour = fill && stroke ? MixedColour(text.GetFillColor(), text.GetStrokeColor())
                                      : (stroke ? text.GetStrokeColor() : text.GetFillColor());
    RenderState& state = TheRenderState();
    if (colour != state.textColour) {
        state.textColour = colour;
        dc.SetTextColour(colour);
    }
    double vx = 100, vy = 0;
    text.GetTextMatrix().ApplyVector(vx, vy);
    const double degrees = PolarAngle(vx, vy) * 180 / kPi;
    SelectTextFont(dc, text.GetFontName(), text.GetSize(), static_cast<int>(degrees * 10 + 0.5),
                   text.IsBold(), text.IsItalic());
    const platform::DevicePoint at = RenderPoint(m, text.GetPosition());
    dc.TextOut(at.x, at.y, platform::Utf8ToUtf16(text.GetText().View()));
}

} // namespace velmar
