// What a point snapped to, in the order that decides between points that coincide.
#pragma once

namespace velmar {

enum class SnapKind { End, Node, Midpoint, Intersection, Centre };

// The word of the status bar: "Endpunkt", "Knoten", "Mitte", "Schnittpunkt", "Zentrum".
const char* SnapWord(SnapKind kind);

} // namespace velmar
