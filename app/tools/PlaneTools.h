// What the tools do differently in a face plane: the inverted figure of the shape tools, the Ctrl
// constraint of the path tool and the arrow-key steps of the selection.
#pragma once

#include "app/tools/PathTool.h"
#include "transforms/PlaneFigures.h"

namespace velmar {

class Document;

// The figure spanned by press and pointer in the current plane, drawn inverted on the canvas.
void XorPlaneFigure(Document& document, PlaneFigure figure, Point press, Point pointer);

// The path tool's Ctrl constraint: 15° steps when flat, else the plane's two axis directions.
ConstrainedPoint ConstrainInPlane(const Document& document, Point anchor, Point point);

// The projection onto the current plane about centre; the identity when flat.
Matrix PlaneMatrixAbout(Point centre);

// The move of one arrow-key step of length step: left and right along the plane's x axis, up and
// down along its y axis.
Point NudgeStep(int key, double step);

} // namespace velmar
