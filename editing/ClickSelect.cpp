// Click and rubber-band selection of the select tool.
#include "editing/ClickSelect.h"

#include "model/Document.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"

#include <algorithm>

namespace velmar {

// Turns a click or a finished rubber band into changes to the document's selection. In a click
// Shift is tested before Ctrl, so with both held the object is toggled; a Ctrl click is dropped
// once anything is selected.
void ClickSelect(Document& document, GraphicObject* object, u32 modifiers) {
    if (!object)
        return;
    if (modifiers & ModifierShift) {
        if (document.Selection.IndexOf(object) >= 0)
            Deselect(document, object);
        else
            AddToSelection(document, object, false);
        return;
    }
    if (modifiers & ModifierCtrl) {
        if (document.Selection.IsEmpty())
            AddToSelection(document, object, false);
        return;
    }
    Deselect(document, nullptr);
    AddToSelection(document, object, false);
    object->SetSelected(true);
}

void RubberBandSelect(Document& document, const Matrix& pixelToDocument, PixelPoint press, PixelPoint release,
                      u32 modifiers) {
    if (press.x == release.x || press.y == release.y)
        return;
    double x1 = press.x, y1 = press.y, x2 = release.x, y2 = release.y;
    pixelToDocument.Apply(x1, y1);
    pixelToDocument.Apply(x2, y2);
    // Sorted after the mapping, because the matrix may flip an axis and the drag may run either
    // way. The larger y goes second as the top, the smaller one last.
    const Rect rect{std::min(x1, x2), std::max(y1, y2), std::max(x1, x2), std::min(y1, y2)};
    document.SelectInRect(document.Selection, rect, modifiers & (ModifierShift | ModifierCtrl));
    SelectionChanged(document);
}

} // namespace velmar
