// Text to path: a copy of the text's current outline with its style.
#include "text/ConvertTextToPath.h"

#include "model/PathObject.h"
#include "text/TextObject.h"

namespace velmar {

namespace {

// Turns a text into a path by bringing the text's outline up to date and then copying its name,
// pen, fill and typed nodes to the given path.
void CopyOutline(PathObject& path, const PathObject& outline) {
    path.SetName(outline.GetName().CStr());
    path.SetStrokeColor(outline.GetStrokeColor());
    path.SetStroke(outline.HasStroke());
    path.SetPenWidth(outline.GetPenWidth());
    path.SetDashPattern(outline.GetDashPattern());
    path.SetFillColor(outline.GetFillColor());
    path.SetFill(outline.HasFill());
    for (u32 i = 0; i < outline.CountNodes(); ++i) {
        const Point p = outline.GetNode(i);
        path.AddNode(p.x, p.y, outline.GetNodeType(i));
    }
}

} // namespace

void ConvertTextToPath(PathObject& path, TextObject& text) {
    // Has to run first, since the copy below takes the outline as it stands.
    text.UpdateOutline();
    text.WithPlacedOutline([&](const PathObject& outline) { CopyOutline(path, outline); });
}

} // namespace velmar
