// Node and selection marks.
#include "draw/Marks.h"

#include "platform/DeviceContext.h"

namespace velmar {

// Built from lines, so the pen the caller selected gives the colour and the brush has no part in
// it.
void FilledSquareMark(platform::DeviceContext& dc, int x, int y) {
    for (int row = y - 4; row <= y + 4; ++row)
        dc.Line(x - 4, row, x + 4, row);
}

void HollowSquareMark(platform::DeviceContext& dc, int x, int y) {
    dc.Rectangle(x - 4, y - 4, x + 4, y + 4);
}

// Outline from the current pen.
void CircleMark(platform::DeviceContext& dc, int x, int y) {
    dc.Ellipse(x - 4, y - 4, x + 4, y + 4);
}

} // namespace velmar
