// A text in the exchange format: fill, direction and font lines, then the "T" line.
#include "encoding/Encoding.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ExchangeState.h"
#include "exchange/ExchangeText.h"
#include "exchange/ExchangeWriter.h"
#include "text/TextObject.h"

#include <string>

namespace velmar {

void TextObject::WriteExchange(String& out, Matrix m) {
    if (GetText().IsEmpty())
        return;
    String record;
    if (HasFill())
        WriteFillColour(record, GetFillColor());
    WriteTextRotation(record, GetTextMatrix().m11, GetTextMatrix().m12);
    WriteTextFont(record, GetFontName().CStr(), GetSize(), IsBold(), IsItalic());
    const ExchangePoint p = ExchangeMap(m, GetPosition().x, GetPosition().y);
    record.Append("T");
    AppendExchangeNumber(record, p.x);
    AppendExchangeNumber(record, p.y);
    record.Append(" ");
    const std::string ansi = platform::Utf8ToAnsi(GetText().View());
    record.Append(ansi.data(), static_cast<u32>(ansi.size()));
    EndExchangeLine(record);
    out.Append(record);
}

void TextObject::ReadExchange(const String& line, Matrix m) {
    ReadExchangeTextLine(*this, line.View(), m);
}

void ReadExchangeTextLine(TextObject& text, std::string_view line, const Matrix& m) {
    ExchangeState& state = TheExchangeState();
    DropWord(line);
    double x = NextInt(line);
    double y = NextInt(line);
    if (state.relativePlacement) {
        x += state.textCursor.x * m.m11;
        y += state.textCursor.y * m.m11;
    }
    m.Apply(x, y);
    text.SetTextPosition(x, y);
    const std::string utf8 = platform::AnsiToUtf8(line);
    text.SetText(utf8.c_str());
    text.SetFillColor(state.fillColour);
    text.SetTextFont(state.face.CStr());
    double size = m.MappedLength(state.textHeight);
    if (size < 1.0)
        size = 1.0;
    text.SetTextSize(size);
    text.SetTextBold(state.bold);
    text.SetTextItalic(state.italic);
    if (state.angle != 0) {
        Matrix turn;
        turn.Rotate(-state.angle);
        text.SetTextMatrix(turn);
    }
    const double n = static_cast<double>(text.GetText().Length());
    const i32 h = state.textHeight;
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
