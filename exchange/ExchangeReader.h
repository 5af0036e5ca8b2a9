// Reading the exchange format into a drawing. Every object read goes into the receiving container
// (in practice the current layer) and is added to the selection; the import is flat.
#pragma once

#include "core/Matrix.h"
#include "core/String.h"

#include <string_view>

namespace velmar {

class Document;
class ExchangeCursor;
class Group;
class Hotspot;
class PathObject;
class TextObject;

// Parses a complete exchange text into the current layer, then moves the whole drawing so that
// the lower-left corner of its bounds lies at the origin. False (with a message) when the text
// is not an exchange text; the drawing is then unchanged.
bool ReadExchangeDocument(Document& document, const String& text);

// The container's lines: objects until the text ends or an end line comes (which stays unread).
void ReadExchangeObjects(Group& container, ExchangeCursor& text, const Matrix& m);
// One "P", "PP" or "C" line of the current path.
void ReadExchangePathLine(PathObject& path, std::string_view line, const Matrix& m);
// One text line ("T", "T1", ...); the keyword is dropped unread.
void ReadExchangeTextLine(TextObject& text, std::string_view line, const Matrix& m);
// The hotspot's "%a" lines from the front of the text. The name stays empty when no usable
// rectangle line comes.
void ReadExchangeHotspotLines(Hotspot& hotspot, ExchangeCursor& text, const Matrix& m);

} // namespace velmar
