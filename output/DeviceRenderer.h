// DeviceRenderer: the drawing of objects for output that leaves the program (metafile, PDF), by
// kind: paths as device paths in their own style, texts as real text in their font, containers
// every child, hidden or not. It remembers what it selected last into its device, so a pen,
// brush or font is made only on a change; one renderer serves one output.
#pragma once

#include "core/Matrix.h"
#include "core/String.h"
#include "core/Types.h"
#include "output/RenderState.h"

namespace velmar {

namespace platform {
class DeviceContext;
}

class GraphicObject;
class Group;
class PathObject;
class TextObject;

class DeviceRenderer {
public:
    explicit DeviceRenderer(platform::DeviceContext& dc) : dc_(dc) {}
    DeviceRenderer(const DeviceRenderer&) = delete;
    DeviceRenderer& operator=(const DeviceRenderer&) = delete;

    // Draws object through m; objects of no rendered kind draw nothing.
    void Render(GraphicObject& object, Matrix m);
    void RenderPath(PathObject& path, Matrix m);
    void RenderText(TextObject& text, Matrix m);
    void RenderGroup(Group& group, Matrix m);

    // What was selected last (for tests).
    const RenderState& State() const { return state_; }

private:
    void SelectFillBrush(u32 colour);
    // width in points; dash the eight dash bytes; count from GetDashCount.
    void SelectStrokePen(u32 colour, double width, u64 dash, u32 count);
    void SelectNullPen();
    // size in points; an empty face means "Arial"; escapement in tenths of a degree.
    void SelectTextFont(const String& face, double size, int escapement, bool bold, bool italic);
    void SelectTextColour(u32 colour);

    platform::DeviceContext& dc_;
    RenderState state_;
};

} // namespace velmar
