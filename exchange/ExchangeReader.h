// ExchangeReader: reading the exchange format into a drawing with a style state of its own. Every
// object read goes into the receiving container (in practice the current layer) and is added to
// the selection; the import is flat.
#pragma once

#include "core/Matrix.h"
#include "core/PointerArray.h"
#include "core/String.h"
#include "exchange/ExchangeState.h"

#include <string_view>

namespace velmar {

class Document;
class ExchangeCursor;
class Group;
class Hotspot;
class PathObject;
class TextObject;

class ExchangeReader {
public:
    // Starts from the format's defaults and the run's carry-over.
    ExchangeReader();
    // Leaves the text style and cursor to the run, for the next export or import.
    ~ExchangeReader();
    ExchangeReader(const ExchangeReader&) = delete;
    ExchangeReader& operator=(const ExchangeReader&) = delete;

    // Parses a complete exchange text into the current layer, then moves the whole drawing so
    // that the lower-left corner of its bounds lies at the origin. False (with a message) when
    // the text is not an exchange text; the drawing is then unchanged.
    bool ReadDocument(Document& document, const String& text);
    // The container's lines: objects until the text ends or an end line comes (which stays
    // unread).
    void ReadObjects(Group& container, ExchangeCursor& text, const Matrix& m);
    // One "P", "PP" or "C" line of the current path.
    void ReadPathLine(PathObject& path, std::string_view line, const Matrix& m);
    // One text line ("T", "T1", ...); the keyword is dropped unread.
    void ReadTextLine(TextObject& text, std::string_view line, const Matrix& m);
    // The hotspot's "%a" lines from the front of the text. The name stays empty when no usable
    // rectangle line comes.
    void ReadHotspotLines(Hotspot& hotspot, ExchangeCursor& text, const Matrix& m);

private:
    void ReadText(Group& container, Document* doc, std::string_view keyword, std::string_view line,
                  const Matrix& m, PointerArray& added);
    void ReadHotspot(Group& container, Document* doc, ExchangeCursor& text, const Matrix& m,
                     PointerArray& added);

    ExchangeState state_;
};

// A complete exchange text into the drawing, through one ExchangeReader (see ReadDocument).
bool ReadExchangeDocument(Document& document, const String& text);

} // namespace velmar
