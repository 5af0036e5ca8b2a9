// RenderText: the text as real text in its font, turned like its matrix's baseline.
#include "output/DeviceRenderer.h"
#include "text/TextObject.h"

#include "core/Angles.h"
#include "encoding/Encoding.h"
#include "geometry/PointMath.h"
#include "output/RenderState.h"

namespace velmar {

namespace {

// The mean of two colours, channel by channel, each half rounded down.
u32 MixedColour(u32 a, u32 b) {
    u32 mixed = 0;
    for (int shift = 0; shift < 24; shift += 8)
        mixed |= ((((a >> shift) & 0xFF) / 2) + (((b >> shift) & 0xFF) / 2)) << shift;
    return mixed;
}

} // namespace

void DeviceRenderer::RenderText(TextObject& text, Matrix m) {
    if (text.GetText().IsEmpty())
        return;
    const bool fill = text.HasFill(), stroke = text.HasStroke();
    if (!fill && !stroke)
        return;
    const u32 colour = fill && stroke ? MixedColour(text.GetFillColor(), text.GetStrokeColor())
                                      : (stroke ? text.GetStrokeColor() : text.GetFillColor());
    SelectTextColour(colour);
    double vx = 100, vy = 0;
    text.GetTextMatrix().ApplyVector(vx, vy);
    const double degrees = PolarAngle(vx, vy) * 180 / kPi;
    SelectTextFont(text.GetFontName(), text.GetSize(), static_cast<int>(degrees * 10 + 0.5), text.IsBold(),
                   text.IsItalic());
    const platform::DevicePoint at = RenderPoint(m, text.GetPosition());
    dc_.TextOut(at.x, at.y, platform::Utf8ToUtf16(text.GetText().View()));
}

} // namespace velmar
