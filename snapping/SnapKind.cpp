/*
 * Turns a snap kind into a German string literal, which callers must not free.
 */
#include "snapping/SnapKind.h"

namespace velmar {

const char* SnapWord(SnapKind kind) {
    switch (kind) {
    case SnapKind::End:
        return "Endpunkt";
    case SnapKind::Node:
        return "Knoten";
    case SnapKind::Midpoint:
        return "Mitte";
    case SnapKind::Intersection:
        return "Schnittpunkt";
    case SnapKind::Centre:
        return "Zentrum";
    }
    // Reached only by a value that matches no enumerator; still not null.
    return "";
}

} // namespace velmar
