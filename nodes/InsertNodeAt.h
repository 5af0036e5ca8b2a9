// "Hinzufügen": a new node on the segment of a path that passes closest to a document point.
#pragma once

namespace velmar {

class PathObject;

// The tolerance is 5 pixels at the view's zoom (10 points where there is no view, zoom 0) and
// shrinks while a segment still passes within it, so the nearest segment wins; among equally near
// ones the first. On a straight segment the node lands on the foot of the perpendicular; a curve
// is split in two at the hit. Returns whether a node was inserted.
bool InsertNodeAt(PathObject& path, double x, double y, double zoom);

} // namespace velmar
