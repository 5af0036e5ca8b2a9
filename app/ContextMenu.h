// The right-button menu of the canvas: object commands with tools 0-3, node commands with 4-7.
#pragma once

namespace velmar {

class Document;

// (x, y): canvas pixels of the right-button release.
void ShowContextMenu(Document& document, int x, int y);

} // namespace velmar
