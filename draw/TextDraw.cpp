// DrawText: the glyph outline, drawn as a text outline path.
#include "draw/DrawFlags.h"
#include "draw/DrawObject.h"
#include "text/TextObject.h"

namespace velmar {

void DrawText(TextObject& text, platform::DeviceContext& dc, Matrix view, u32 drawFlags, double penScale) {
    if (text.GetText().IsEmpty())
        return;
    text.UpdateOutline();
    text.WithPlacedOutline(
        [&](PathObject& outline) { DrawPath(outline, dc, view, drawFlags | DrawTextOutline, penScale); });
}

} // namespace velmar
