// The select tool's rules for a click on an object and for a finished rubber band.
#pragma once

#include "core/Matrix.h"
#include "core/Types.h"

namespace velmar {

class Document;
class GraphicObject;
struct PixelPoint;

// Modifier bits of a mouse message.
constexpr u32 ModifierShift = 4;
constexpr u32 ModifierCtrl = 8;

// Shift toggles the object, Ctrl adds it only to an empty selection, neither makes it the only one.
void ClickSelect(Document& document, GraphicObject* object, u32 modifiers);
// Selects by the rectangle between the press and the release pixel (nothing when it has no
// width or no height in pixels), taken to document points by pixelToDocument (the inverse view
// matrix); Shift toggles, Ctrl removes, both only add.
void RubberBandSelect(Document& document, const Matrix& pixelToDocument, PixelPoint press, PixelPoint release,
                      u32 modifiers);

} // namespace velmar
