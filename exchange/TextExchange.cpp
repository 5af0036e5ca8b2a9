// A text in the exchange format: fill, direction and font lines, then the "T" line.
#include "encoding/Encoding.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ExchangeState.h"
#include "exchange/ExchangeText.h"
#include "exchange/ExchangeWriter.h"
#include "text/TextObject.h"

#include <string>

namespace velmar {

// The fill, rotation and font lines go ahead of the "T" line because ReadTextLine takes colour,
// face, height and angle from state_, not from the "T" line itself.
void ExchangeWriter::WriteText(TextObject& text, String& out, Matrix m) {
    // An empty text leaves out untouched, without even a fill or font line.
    if (text.GetText().IsEmpty())
        return;
    String record;
    if (text.HasFill())
        WriteFillColour(record, text.GetFillColor());
    WriteTextRotation(record, text.GetTextMatrix().m11, text.GetTextMatrix().m12);
    WriteTextFont(record, text.GetFontName().CStr(), text.GetSize(), text.IsBold(), text.IsItalic());
    const ExchangePoint p = ExchangeMap(m, text.GetPosition().x, text.GetPosition().y);
    record.Append("T");
    AppendExchangeNumber(record, p.x);
    AppendExchangeNumber(record, p.y);
    record.Append(" ");
    const std::string ansi = platform::Utf8ToAnsi(text.GetText().View());
    record.Append(ansi.data(), static_cast<u32>(ansi.size()));
    EndExchangeLine(record);
    out.Append(record);
}

void ExchangeReader::ReadTextLine(TextObject& text, std::string_view line, const Matrix& m) {
    ExchangeState& state = state_;
    DropWord(line);
    double x = NextInt(line);
    double y = NextInt(line);
    if (state.relativePlacement) {
        x += state.textCursor.x * m.m11;
        y += state.textCursor.y * m.m11;
    }
    m.Apply(x, y);
    text.SetTextPosition(x, y);
    // What is left of the line after the word and the two numbers is the text.
    const std::string utf8 = platform::AnsiToUtf8(line);
    text.SetText(utf8.c_str());
    text.SetFillColor(state.fillColour);
    text.SetTextFont(state.face.CStr());
    double size = m.MappedLength(state.textHeight);
    // Heights that the matrix shrinks below 1 are raised to 1, so a mapped length of 0 still gives
    // a size of 1.
    if (size < 1.0)
        size = 1.0;
    text.SetTextSize(size);
    text.SetTextBold(state.bold);
    text.SetTextItalic(state.italic);
    if (state.angle != 0) {
        Matrix turn;
        // Rotate turns clockwise for a positive angle, so the sign is flipped to turn the text
        // counter-clockwise.
        turn.Rotate(-state.angle);
        text.SetTextMatrix(turn);
    }
    const double n = static_cast<double>(text.GetText().Length());
    const i32 h = state.textHeight;
    // The advance uses whole-number division: a height of 10 and a Length() of 3 give 3 * (10 / 4)
    // = 6 in mode 1 and 3 * (10 / 2) = 15 in the default mode. Mode 2 adds no advance.
    switch (text.GetExchangeTextMode()) {
    case 1:
        state.textCursor = {x + n * (h / 4), y};
        break;
    case 2:
        state.textCursor = {x, y};
        break;
    default:
        state.textCursor = {x + n * (h / 2), y};
        break;
    }
}

} // namespace velmar
