// ObjectKind: the closed set of object classes. The values are the kind numbers that files and
// the status texts carry, so they never change.
#pragma once

#include "core/Types.h"

namespace velmar {

enum class ObjectKind : u32 {
    Base = 0,
    Path = 1,
    Text = 2,
    Hotspot = 4,
    Group = 14,
    Layer = 15,
    Document = 16,
};

// Group, layer or document.
constexpr bool IsContainerKind(ObjectKind kind) {
    return kind == ObjectKind::Group || kind == ObjectKind::Layer || kind == ObjectKind::Document;
}
// Group or layer (a container that is not the document).
constexpr bool IsGroupOrLayerKind(ObjectKind kind) {
    return kind == ObjectKind::Group || kind == ObjectKind::Layer;
}

} // namespace velmar
