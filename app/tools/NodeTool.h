// The node tool: selects and drags the nodes and shown Bézier control points of one path.
#pragma once

#include "core/Types.h"

namespace velmar {

class Document;
class PathObject;

// Press at document point (x, y) (LastMousePixel holds the pixel): a node grab, a node toggle
// with Shift, or a node rubber band.
void NodeToolPress(Document& document, u32 flags, double x, double y);
// Move to pixel (px, py), document point (x, y), with or without a gesture.
void NodeToolMove(Document& document, int px, int py, double x, double y);
// Release of a gesture (DragActive was set and is already cleared).
void NodeToolRelease(Document& document);

// Escape during a gesture: the path's nodes and their marks as the press found them.
void NodeToolCancel(Document& document);
// The path's outline and node marks inverted on the canvas; drawing it twice leaves no trace.
void XorDrawPath(PathObject& path, Document& document);

} // namespace velmar
