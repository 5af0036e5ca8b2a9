// Inverted feedback drawn straight onto the canvas: drawing the same figure twice leaves no trace.
#pragma once

#include <climits>

namespace velmar {

namespace platform {
class CanvasWindow;
}

// A coordinate of XorLine that stands for the same coordinate of the previous line.
constexpr int kPreviousCoordinate = INT_MIN;

// The last line XorLine drew (program-wide).
struct LastInvertedLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    void Reset() { *this = LastInvertedLine(); }
};
LastInvertedLine& TheLastInvertedLine();

void XorLine(platform::CanvasWindow* window, int x1, int y1, int x2, int y2);
// The outline (x1, y1) → (x2, y1) → (x2, y2) → (x1, y2) → (x1, y1).
void XorRect(platform::CanvasWindow* window, int x1, int y1, int x2, int y2);
// An ellipse outline in the box of the two pixels.
void XorEllipse(platform::CanvasWindow* window, int x1, int y1, int x2, int y2);

} // namespace velmar
