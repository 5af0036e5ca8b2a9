// Stacking order of the selected objects within their parents.
#pragma once

namespace velmar {

class Document;

// Arrange steps: one place down or up past an unselected neighbour, or below the lowest / above
// the highest unselected sibling.
constexpr int ArrangeToBottom = -111;
constexpr int ArrangeDownOne = -1;
constexpr int ArrangeUpOne = 1;
constexpr int ArrangeToTop = 111;

// Moves every selected object by step within its own parent; selected siblings are never jumped
// over, so they keep their order among themselves. Any other step, or no selection: nothing.
void ArrangeSelection(Document& document, int step);

} // namespace velmar
