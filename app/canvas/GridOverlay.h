// The drawing grid on the canvas: light grey lines in document space below the objects, anchored
// on the page origin, thinned out where the intersections would come closer than a few pixels.
#pragma once

namespace velmar {

namespace platform {
class DeviceContext;
}
class Document;

// Draws the grid of the drawing aids over the canvas of width × height pixels, when it is shown.
void DrawGrid(Document& document, platform::DeviceContext& dc, int width, int height);

} // namespace velmar
