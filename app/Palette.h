// The tool palette: tool buttons and the zoom field with its popup list.
#pragma once

#include <span>

namespace velmar {

constexpr int kZoomField = 1045;

// The palette buttons in tool order (ToolSelect .. ToolEllipse).
std::span<const int> PaletteButtons();

// Shows the current zoom in the zoom field when the field shows another number.
void ShowZoomField();

} // namespace velmar
