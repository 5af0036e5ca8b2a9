// The marks of the node overlay and of the selection box, centred on a pixel.
#pragma once

namespace velmar {

namespace platform {
class DeviceContext;
}

// Nine horizontal lines from x - 4 to x + 4 at rows y - 4 .. y + 4.
void FilledSquareMark(platform::DeviceContext& dc, int x, int y);
// A rectangle (x - 4, y - 4)..(x + 4, y + 4) filled with the current brush.
void HollowSquareMark(platform::DeviceContext& dc, int x, int y);
// An ellipse in the box (x - 4, y - 4)..(x + 4, y + 4).
void CircleMark(platform::DeviceContext& dc, int x, int y);

} // namespace velmar
