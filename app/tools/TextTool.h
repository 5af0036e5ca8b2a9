// The text tool: a press on the canvas places a new text "Text" in the current font and style.
#pragma once

namespace velmar {

class Document;

// Press at document point (x, y); a press on a text creates nothing and leaves it alone.
void TextToolPress(Document& document, double x, double y);

} // namespace velmar
