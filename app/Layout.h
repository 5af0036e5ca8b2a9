// Placement of the main window's three children (palette left, status bar below, canvas).
#pragma once

namespace velmar {

struct ChildRect {
    int x, y, width, height;
    constexpr bool operator==(const ChildRect&) const = default;
};

struct ChildLayout {
    ChildRect status, palette, canvas;
};

// width, height: the main window's client size; paletteWidth and statusHeight the sizes the two
// windows keep from their templates.
ChildLayout LayoutChildren(int width, int height, int paletteWidth, int statusHeight);

} // namespace velmar
