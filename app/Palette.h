// The tool palette: tool buttons and the zoom field with its popup list.
#pragma once

#include <span>

namespace velmar {

constexpr int kZoomField = 1045;

// The palette buttons in tool order (ToolSelect .. ToolEllipse).
std::span<const int> PaletteButtons();
// The face plane buttons below the tools, in the order flach, links, rechts, oben.
std::span<const int> PlaneButtons();

// Shows the current zoom in the zoom field when the field shows another number.
void ShowZoomField();

} // namespace velmar
