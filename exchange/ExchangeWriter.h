// Writing the exchange format: the document frame and the shared steps of the objects' WriteExchange.
// Style lines are written only when their value differs from the one written last (ExchangeState).
#pragma once

#include "core/Matrix.h"
#include "core/String.h"
#include "core/Types.h"

#include <cstdint>

#include <vector>

namespace velmar {

class Document;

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

void WriteStrokeStyle(String& record, u32 colour, double width, u64 dash, u32 count);
void WriteFillColour(String& record, u32 colour);
// "PP" (newSubpath) or "P", the count and the points; empties the list. Nothing for an empty list.
void FlushPointLine(String& record, std::vector<ExchangePoint>& list, bool newSubpath);
// (m11, m12): the first column of the text matrix, the direction of the baseline.
void WriteTextRotation(String& record, double m11, double m12);
void WriteTextFont(String& record, const char* face, double size, bool bold, bool italic);

// The complete exchange text of the drawing.
String WriteExchangeDocument(Document& document);

} // namespace velmar
