// Editing a text where it stands on the canvas: an editor opens over it in the font as drawn
// (a turned or sheared text is edited level, at its start), and what is committed there is one
// step of history, the change the panel's text field makes.
#pragma once

#include <string>

namespace velmar {

class Document;
class TextObject;

// Opens the editor over text, which becomes the selection; a new text opens with its characters
// selected, so that typing replaces them.
void EditTextInPlace(Document& document, TextObject& text, bool isNew);
// A double click at canvas pixel (x, y): with the select tool on a text it opens the editor;
// false when it did not.
bool EditTextAt(Document& document, int x, int y);
// The editor ended: a commit with other, non-empty characters sets them on the text.
void FinishInPlaceText(Document& document, bool commit, const std::string& text);

} // namespace velmar
