// The feedback of handle and node drags with smoothing on: the drawing without the selection is
// kept as a backdrop, and at every step the selection is drawn over it as it would be painted,
// transformed and antialiased. Without smoothing, or once a step took longer than the budget,
// the tools go on with inverted outlines.
#pragma once

#include "core/Matrix.h"

namespace velmar {

class Document;

// A step of this many milliseconds or more ends the smooth feedback of the running drag.
constexpr double kSmoothStepBudgetMs = 40;

// Smoothing is on and the running drag has stayed within the budget.
bool SmoothDragWanted(const Document& document);
// Puts the backdrop back (painted at the drag's first step) and draws the selection through
// toPixels (document to canvas pixels); false when there is no backdrop to draw on.
bool DrawSmoothDragStep(Document& document, const Matrix& toPixels);
// Once, after the budget was exceeded: the backdrop without the moving selection; true when it
// was put back, so the caller shows its outline feedback from a clean canvas.
bool LeaveSmoothDrag(Document& document);
// Forgets the drag (at every press).
void ResetSmoothDrag();

} // namespace velmar
