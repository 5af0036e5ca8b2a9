// The point the transform dialogs work about: the centre of the selection's bounds.
#pragma once

#include "core/Point.h"

namespace velmar {

class Document;

// The centre of the selection's bounds without pen widths: cx = (right − left)/2 + left,
// cy = (top − bottom)/2 + bottom. False (centre untouched) when nothing is selected.
bool SelectionCentre(Document& document, Point& centre);

} // namespace velmar
