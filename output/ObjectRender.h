// The metafile drawing of an object, by its kind: paths as device paths in their own style, texts
// as real text in their font, containers every child, hidden or not.
#pragma once

#include "core/Matrix.h"

namespace velmar {

namespace platform {
class DeviceContext;
}

class GraphicObject;
class Group;
class PathObject;
class TextObject;

// Draws object through m into the metafile device dc; objects of no rendered kind draw nothing.
void Render(GraphicObject& object, platform::DeviceContext& dc, Matrix m);
void RenderPath(PathObject& path, platform::DeviceContext& dc, Matrix m);
void RenderText(TextObject& text, platform::DeviceContext& dc, Matrix m);
void RenderGroup(Group& group, platform::DeviceContext& dc, Matrix m);

} // namespace velmar
