// A hotspot in the exchange format: the "%a0" line with mode and name, the "%a1" rectangle line.
#include "exchange/ExchangeReader.h"
#include "exchange/ExchangeText.h"
#include "exchange/ExchangeWriter.h"
#include "model/Hotspot.h"

namespace velmar {

// Writes a hotspot as a name line and a rectangle line, and reads such a pair back. The name is
// cut to 21 characters, and its blanks and tabs become underscores because the reader splits words
// at them. ReadHotspotLines holds mode and name from "%a0" until "%a1" brings a rectangle with a
// size, and only then sets them.
void ExchangeWriter::WriteHotspot(Hotspot& hotspot, String& out, Matrix m) {
    String name(hotspot.GetName().View().substr(0, 21));
    name.ReplaceChar(' ', '_');
    name.ReplaceChar('\t', '_');
    const Rect& area = hotspot.GetArea();
    const ExchangePoint a = ExchangeMap(m, area.left, area.top);
    const ExchangePoint b = ExchangeMap(m, area.right, area.bottom);
    out.Append("%a0 ");
    out.Append(hotspot.GetMode());
    out.Append(" ");
    out.Append(name);
    EndExchangeLine(out);
    out.Append("%a1 r");
    // Written unsigned; the reader takes such numbers back as the signed values they were.
    const std::int64_t width = std::int64_t{b.x} - a.x, height = std::int64_t{b.y} - a.y;
    // The cast wraps a negative value: -20 goes out as 4294967276, which NextInt turns back into
    // -20.
    for (const std::int64_t value : {std::int64_t{a.x}, std::int64_t{a.y}, width, height})
        AppendExchangeNumber(out, static_cast<u32>(value));
    EndExchangeLine(out);
}

void ExchangeReader::ReadHotspotLines(Hotspot& hotspot, ExchangeCursor& text, const Matrix& m) {
    hotspot.SetName("");
    char mode = Hotspot::kDefaultMode;
    std::string_view name;
    while (!text.AtEnd()) {
        std::string_view line = text.FirstLine();
        const std::string_view keyword = FirstWord(line);
        if (keyword.empty()) {
            text.DropLine();
            continue;
        }
        if (keyword == "%a0") {
            // line is a view into the text, so it stays usable after the cursor has moved on.
            text.DropLine();
            DropWord(line);
            const std::string_view modeWord = FirstWord(line);
            mode = modeWord.empty() ? Hotspot::kDefaultMode : modeWord[0];
            DropWord(line);
            name = FirstWord(line);
            continue;
        }
        // A foreign keyword is left unconsumed for the caller.
        if (keyword != "%a1")
            return;
        text.DropLine();
        DropWord(line);
        DropWord(line); // the shape letter
        const i32 x = NextInt(line), y = NextInt(line), w = NextInt(line), h = NextInt(line);
        if (w != 0 && h != 0) {
            // The far corner is summed as double, since x + w can exceed the i32 range.
            double x1 = x, y1 = y, x2 = static_cast<double>(x) + w, y2 = static_cast<double>(y) + h;
            m.Apply(x1, y1);
            m.Apply(x2, y2);
            hotspot.SetName(String(name).CStr());
            hotspot.SetMode(mode);
            hotspot.SetArea(x1, y1, x2, y2);
        }
        return;
    }
}

} // namespace velmar
