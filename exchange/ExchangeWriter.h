// ExchangeWriter: the exchange text of a drawing. Style lines are written only when their value
// differs from the one this writer wrote last (its ExchangeState), so writers of other texts never
// meet. Also the number and point helpers that the writer and the reader share.
#pragma once

#include "core/Matrix.h"
#include "core/String.h"
#include "core/Types.h"
#include "exchange/ExchangeState.h"

#include <cstdint>

#include <vector>

namespace velmar {

class Document;
class GraphicObject;
class Group;
class Hotspot;
class PathObject;
class TextObject;

// A point in exchange units.
struct ExchangePoint {
    i32 x = 0;
    i32 y = 0;
    constexpr bool operator==(const ExchangePoint&) const = default;
};

// Made whole by adding 0.5 and truncating toward zero; out-of-range values are held at the limits.
i32 ExchangeRound(double value);
// p mapped by m, then rounded.
ExchangePoint ExchangeMap(const Matrix& m, double x, double y);

// " value" behind the text.
void AppendExchangeNumber(String& out, std::int64_t value);
void EndExchangeLine(String& out);

// "PP" (newSubpath) or "P", the count and the points; empties the list. Nothing for an empty list.
void FlushPointLine(String& record, std::vector<ExchangePoint>& list, bool newSubpath);

class ExchangeWriter {
public:
    // Starts from the writer's reset state and the run's carry-over.
    ExchangeWriter();
    // Leaves the text style it wrote last to the run, for the next import.
    ~ExchangeWriter();
    ExchangeWriter(const ExchangeWriter&) = delete;
    ExchangeWriter& operator=(const ExchangeWriter&) = delete;

    // The complete exchange text of the drawing.
    String WriteDocument(Document& document);
    // Appends the exchange text of object through m; containers write their children with their
    // marker lines. Objects of no written kind append nothing.
    void Write(GraphicObject& object, String& out, Matrix m);
    void WritePath(PathObject& path, String& out, Matrix m);
    void WriteText(TextObject& text, String& out, Matrix m);
    void WriteHotspot(Hotspot& hotspot, String& out, Matrix m);
    void WriteGroup(Group& group, String& out, Matrix m);

private:
    void WriteStrokeStyle(String& record, u32 colour, double width, u64 dash, u32 count);
    void WriteFillColour(String& record, u32 colour);
    // (m11, m12): the first column of the text matrix, the direction of the baseline.
    void WriteTextRotation(String& record, double m11, double m12);
    void WriteTextFont(String& record, const char* face, double size, bool bold, bool italic);

    ExchangeState state_;
};

// The complete exchange text of the drawing, through one ExchangeWriter.
String WriteExchangeDocument(Document& document);

} // namespace velmar
