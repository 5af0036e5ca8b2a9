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

struct WindowSize {
    int width, height;
    constexpr bool operator==(const WindowSize&) const = default;
};

// The main window's client size at start: 1280 × 960 (enough to show the page origin, which the
// default view puts at pixel row 800), made smaller where the window with its frame (the frame's
// extra width and height) would not fit into the screen's available area.
WindowSize DefaultClientSize(int availableWidth, int availableHeight, int frameWidth, int frameHeight);

// width, height: the main window's client size; paletteWidth and statusHeight the sizes the two
// windows keep from their templates.
ChildLayout LayoutChildren(int width, int height, int paletteWidth, int statusHeight);

} // namespace velmar
