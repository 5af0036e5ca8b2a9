// The selection taken as one object by the maps of isometric space that are not affine (cylinder
// wrap, plane rotation).
#pragma once

#include "core/Point.h"
#include "core/Rect.h"
#include "editing/Grouping.h"
#include "model/Document.h"

namespace velmar {

// Several selected objects are grouped first and ungrouped after, so that map(object, bounds,
// centre) sees their common bounds (without pen widths) and the centre of those. False when
// nothing is selected or the group could not be made.
template <class Map> bool MapSelectionAsOne(Document& document, Map map) {
    if (document.Selection.IsEmpty())
        return false;
    const bool grouped = document.Selection.Count() > 1;
    if (grouped && !GroupSelection(document))
        return false;
    if (GraphicObject* object = document.Selection.At(0)) {
        Rect bounds = kEmptyObjectBounds;
        object->GetBounds(bounds, false);
        const Point centre{(bounds.right - bounds.left) / 2 + bounds.left,
                           (bounds.top - bounds.bottom) / 2 + bounds.bottom};
        map(*object, bounds, centre);
    }
    if (grouped)
        UngroupSelection(document);
    return true;
}

} // namespace velmar
