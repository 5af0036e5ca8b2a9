// Copy, cut and paste for other programs too: a copy places, beside the native text (first and
// unchanged), the selection as SVG and as a PNG picture drawn smooth at twice the screen's
// resolution; a paste takes the native text first, else an SVG picture, else plain text.
#pragma once

namespace velmar {

class Document;

void CopyCommand(Document& document);
void CutCommand(Document& document);
void PasteCommand(Document& document);

} // namespace velmar
