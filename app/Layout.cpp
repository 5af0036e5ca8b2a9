// The palette and the status bar overlap the frame by one pixel so their borders disappear.
#include "app/Layout.h"

#include <algorithm>

namespace velmar {

WindowSize DefaultClientSize(int availableWidth, int availableHeight, int frameWidth, int frameHeight) {
    constexpr int kWidth = 1280, kHeight = 960, kSmallest = 200;
    return {std::clamp(availableWidth - frameWidth, kSmallest, kWidth),
            std::clamp(availableHeight - frameHeight, kSmallest, kHeight)};
}

ChildLayout LayoutChildren(int width, int height, int paletteWidth, int statusHeight) {
    ChildLayout layout{};
    layout.status = {-1, height - statusHeight, width + 2, statusHeight};
    layout.palette = {-1, -1, paletteWidth, height - statusHeight + 1};
    layout.canvas = {paletteWidth, 0, width - paletteWidth, height - statusHeight + 1};
    return layout;
}

} // namespace velmar
