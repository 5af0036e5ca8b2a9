// The exchange writer's document frame, its dispatch on the kind, and the style, point and text
// lines the objects share.
#include "exchange/ExchangeWriter.h"

#include "exchange/ExchangeState.h"
#include "geometry/PointMath.h"
#include "model/Document.h"
#include "model/Hotspot.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "text/TextObject.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace velmar {

namespace {

// Builds the exchange text of a drawing. WriteDocument takes the bounds, makes the matrix from
// points to exchange units, writes the header lines and hands the document to Write, which picks
// the method for the object's kind. The style helpers compare each value with state_ and add a
// line only on a change, so they have to run in the order in which their lines reach the text.
// Bold, italic and the text cursor come from the run in the constructor and go back to it in the
// destructor.
constexpr double kUnitsPerPoint = 20.0;

void AppendRgbLine(String& out, const char* greyWord, const char* rgbWord, u32 colour) {
    // Red sits in the lowest byte: 0x0000FF gives "RGBS 255 0 0", while 0x808080 has three equal
    // parts and gives the short "GS 128".
    const u32 r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    if (r == g && g == b) {
        out.Append(greyWord);
        AppendExchangeNumber(out, r);
    } else {
        out.Append(rgbWord);
        AppendExchangeNumber(out, r);
        AppendExchangeNumber(out, g);
        AppendExchangeNumber(out, b);
    }
    EndExchangeLine(out);
}

// The written face: the exchange format knows Helvetica, Times and Courier by these names.
const char* ExchangeFace(const char* face) {
    if (!face || !*face)
        return "Helvetica";
    // The search is for a part of the name and minds upper and lower case, so "Times New Roman" is
    // written as "Times" and a face without a match keeps its own name.
    const std::string_view name(face);
    if (name.find("Arial") != std::string_view::npos)
        return "Helvetica";
    if (name.find("Times") != std::string_view::npos)
        return "Times";
    if (name.find("Courier") != std::string_view::npos)
        return "Courier";
    return face;
}

} // namespace

i32 ExchangeRound(double value) {
    // 1.5 becomes 2.0 and gives 2; -1.6 becomes -1.1 and gives -1, because the cast drops the
    // fraction.
    const double shifted = value + 0.5;
    // Written as a negated test so that NaN, for which every ordered comparison is false, enters
    // this branch too. Both limits are checked before the cast, as converting a double outside the
    // i32 range is undefined.
    if (!(shifted > -2147483648.0))
        return std::isnan(shifted) ? 0 : INT32_MIN;
    if (shifted >= 2147483648.0)
        return INT32_MAX;
    return static_cast<i32>(shifted);
}

ExchangePoint ExchangeMap(const Matrix& m, double x, double y) {
    m.Apply(x, y);
    return {ExchangeRound(x), ExchangeRound(y)};
}

void AppendExchangeNumber(String& out, std::int64_t value) {
    // The blank in front is part of the number's text, so callers add no separator. The other 23
    // characters have room for the longest 64-bit value, 20 characters with its sign.
    char digits[24] = {' '};
    const auto end = std::to_chars(digits + 1, digits + sizeof digits, value).ptr;
    out.Append(digits, static_cast<u32>(end - digits));
}

void EndExchangeLine(String& out) {
    out.Append("\r\n", 2);
}

// state_ is updated as soon as a line goes into record, so the caller must append record to the
// output; if it were dropped, later objects would skip a style line that the text never received.
void ExchangeWriter::WriteStrokeStyle(String& record, u32 colour, double width, u64 dash, u32 count) {
    if (colour != state_.strokeColour) {
        AppendRgbLine(record, "GS", "RGBS", colour);
        state_.strokeColour = colour;
    }
    // Widths are compared after rounding: 0.5 and 0.51 points both give 10 units, so going from
    // one to the other writes no line.
    const i32 w = ExchangeRound(width * kUnitsPerPoint);
    if (w != state_.penWidth) {
        record.Append("W");
        AppendExchangeNumber(record, w);
        EndExchangeLine(record);
        state_.penWidth = w;
    }
    u8 bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<u8>(dash >> (8 * i));
    // bytes and state_.dash hold eight entries, so the count is limited before it serves as a
    // bound for either.
    if (count > 8)
        count = 8;
    bool same = static_cast<i32>(count) == state_.dashCount;
    for (u32 i = 0; same && i < count; ++i)
        same = bytes[i] == state_.dash[i];
    if (same)
        return;
    for (int i = 0; i < 8; ++i)
        state_.dash[i] = bytes[i];
    state_.dashCount = static_cast<i32>(count);
    // Lengths of 3 and 1 points give "D 60 20 0". The closing 0 is written for a solid line as
    // well, which gives "D 0".
    record.Append("D");
    for (u32 i = 0; i < count; i += 2) {
        AppendExchangeNumber(record, ExchangeRound(bytes[i] * kUnitsPerPoint));
        AppendExchangeNumber(record, ExchangeRound(bytes[i + 1] * kUnitsPerPoint));
    }
    AppendExchangeNumber(record, 0);
    EndExchangeLine(record);
}

void ExchangeWriter::WriteFillColour(String& record, u32 colour) {
    if (colour == state_.fillColour)
        return;
    AppendRgbLine(record, "GF", "RGBF", colour);
    state_.fillColour = colour;
}

void FlushPointLine(String& record, std::vector<ExchangePoint>& list, bool newSubpath) {
    if (list.empty())
        return;
    record.Append(newSubpath ? "PP" : "P");
    AppendExchangeNumber(record, static_cast<std::int64_t>(list.size()));
    for (const ExchangePoint& p : list) {
        AppendExchangeNumber(record, p.x);
        AppendExchangeNumber(record, p.y);
    }
    EndExchangeLine(record);
    // Emptying the list here lets the caller go on collecting points in the same vector.
    list.clear();
}

void ExchangeWriter::WriteTextRotation(String& record, double m11, double m12) {
    const double a = PolarAngle(100 * m11, 100 * m12);
    // The angle is in radians, and 1800 / pi turns it into tenths of a degree: a quarter turn, pi
    // / 2, becomes 900.
    const i32 t = ExchangeRound(a * 1800 / std::numbers::pi);
    if (t == state_.angle)
        return;
    record.Append("TR");
    AppendExchangeNumber(record, t);
    EndExchangeLine(record);
    state_.angle = t;
}

void ExchangeWriter::WriteTextFont(String& record, const char* face, double size, bool bold, bool italic) {
    const char* written = ExchangeFace(face);
    const i32 h = ExchangeRound(size * kUnitsPerPoint);
    // One line carries style, height and face together, so a change in any of them writes all of
    // them again.
    if (state_.face == written && h == state_.textHeight && u8{bold} == state_.bold &&
        u8{italic} == state_.italic)
        return;
    state_.face.Assign(written);
    state_.textHeight = h;
    state_.bold = bold;
    state_.italic = italic;
    record.Append("TF");
    // Bold counts 1 and italic 2, so both make 3; bold Arial at 12 points gives "TF 1 240
    // Helvetica".
    AppendExchangeNumber(record, bold && italic ? 3 : bold ? 1 : italic ? 2 : 0);
    AppendExchangeNumber(record, h);
    record.Append(" ");
    record.Append(written);
    EndExchangeLine(record);
}

ExchangeWriter::ExchangeWriter() {
    const ExchangeCarryOver carried = TheExchangeRun().Take();
    state_.bold = carried.bold;
    state_.italic = carried.italic;
    state_.textCursor = carried.textCursor;
    state_.ResetWriter();
}

ExchangeWriter::~ExchangeWriter() {
    TheExchangeRun().Leave({state_.bold, state_.italic, state_.textCursor});
}

// WriteGroup calls back into this method for its children, so nested containers are written depth
// first, with the same matrix and the same state_.
void ExchangeWriter::Write(GraphicObject& object, String& out, Matrix m) {
    Visit(
        object, [&](PathObject& path) { WritePath(path, out, m); },
        [&](TextObject& text) { WriteText(text, out, m); },
        [&](Hotspot& hotspot) { WriteHotspot(hotspot, out, m); },
        [&](Group& group) { WriteGroup(group, out, m); });
}

String ExchangeWriter::WriteDocument(Document& document) {
    String text;
    text.Reserve(100000);
    Rect bounds = kEmptyBounds;
    document.GetBounds(bounds, true);
    if (bounds.left > bounds.right || bounds.bottom > bounds.top)
        bounds = Rect{}; // an empty drawing is written as one of no size at the origin
    const double left = kUnitsPerPoint * bounds.left, top = kUnitsPerPoint * bounds.top;
    const double right = kUnitsPerPoint * bounds.right, bottom = kUnitsPerPoint * bounds.bottom;
    // Moves the top left corner of the bounds to the origin and turns y downwards: with left 10
    // and top 100 in points, (10, 100) maps to (0, 0) and (11, 99) to (20, 20).
    const Matrix m{kUnitsPerPoint, 0, 0, -kUnitsPerPoint, -left, top};

    text.Append("% JGS created by Velmar");
    EndExchangeLine(text);
    const i32 w = ExchangeRound(right - left), h = ExchangeRound(top - bottom);
    text.Append("%Dim");
    AppendExchangeNumber(text, w);
    AppendExchangeNumber(text, h);
    AppendExchangeNumber(text, 20);
    AppendExchangeNumber(text, 400);
    EndExchangeLine(text);
    // A drawing without a "start" hotspot gets one that reaches 20 units beyond it on each side:
    // from -20, a width of w + 40 ends at w + 20.
    if (!document.FindByName("start", true)) {
        text.Append("%a0 v start");
        EndExchangeLine(text);
        text.Append("%a1 r");
        AppendExchangeNumber(text, -20);
        AppendExchangeNumber(text, -20);
        // Widened first, because ExchangeRound can return INT32_MAX, where adding 40 would
        // overflow an i32.
        AppendExchangeNumber(text, std::int64_t{w} + 40);
        AppendExchangeNumber(text, std::int64_t{h} + 40);
        EndExchangeLine(text);
    }
    Write(document, text, m);
    text.Append("%end ");
    return text;
}

String WriteExchangeDocument(Document& document) {
    // The temporary writer is destroyed before this function returns, so its carry-over is already
    // in the run when the caller gets the text.
    return ExchangeWriter().WriteDocument(document);
}

} // namespace velmar
