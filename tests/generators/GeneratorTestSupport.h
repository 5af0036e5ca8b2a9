// Helpers of the generator tests: the one path a generator added, and its points.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "model/Document.h"
#include "model/PathObject.h"

namespace velmar::testing {

// Relies on a generator leaving its new object as the only selection. No selection, several
// objects or another kind of object all give null.
inline PathObject* AddedPath(Document& document) {
    if (document.Selection.Count() != 1)
        return nullptr;
    GraphicObject* object = document.Selection.At(0);
    return object && object->Kind() == ObjectKind::Path ? static_cast<PathObject*>(object) : nullptr;
}

// NodeKind drops flags such as NodeClose, so a closing line compares equal to a plain NodeLineTo.
inline std::vector<u8> Kinds(const PathObject& path) {
    std::vector<u8> kinds;
    for (u32 i = 0; i < path.CountNodes(); ++i)
        kinds.push_back(NodeKind(path.GetNodeType(i)));
    return kinds;
}

inline void ExpectNear(Point actual, Point expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace velmar::testing
