// A path in the exchange format: style lines, point and curve lines, then the paint line.
#include "exchange/ExchangeReader.h"
#include "exchange/ExchangeText.h"
#include "exchange/ExchangeWriter.h"
#include "model/PathObject.h"

#include <vector>

namespace velmar {

void ExchangeWriter::WritePath(PathObject& path, String& out, Matrix m) {
    const u32 count = path.CountNodes();
    if (count < 2)
        return;
    String record;
    if (path.HasStroke())
        WriteStrokeStyle(record, path.GetStrokeColor(), path.GetPenWidth(), path.GetDashPattern(),
                         path.GetDashCount());
    if (path.HasFill())
        WriteFillColour(record, path.GetFillColor());

    std::vector<ExchangePoint> list;
    // The reader starts a new subpath at the first point of a "PP" line, so the flag goes on
    // the line that begins with a move-to (the path's first one needs none).
    bool listStartsSubpath = false;
    ExchangePoint current, start;
    const auto flush = [&] {
        FlushPointLine(record, list, listStartsSubpath);
        listStartsSubpath = false;
    };
    const auto returnToStart = [&](u32 last) {
        if ((path.GetNodeType(last) & NodeClose) && !(current == start))
            list.push_back(start);
    };
    for (u32 i = 0; i < count; ++i) {
        const Point node = path.GetNode(i);
        const ExchangePoint p = ExchangeMap(m, node.x, node.y);
        switch (NodeKind(path.GetNodeType(i))) {
        case NodeMoveTo:
            if (i > 0)
                returnToStart(i - 1);
            flush();
            listStartsSubpath = i > 0;
            current = start = p;
            list.push_back(p);
            break;
        case NodeLineTo:
            current = p;
            list.push_back(p);
            break;
        case NodeBezier: {
            flush();
            const Point c2 = path.GetNode(i + 1), end = path.GetNode(i + 2);
            const ExchangePoint q = ExchangeMap(m, c2.x, c2.y), r = ExchangeMap(m, end.x, end.y);
            record.Append("C");
            for (const ExchangePoint& e : {p, q, r}) {
                AppendExchangeNumber(record, e.x);
                AppendExchangeNumber(record, e.y);
            }
            EndExchangeLine(record);
            current = r;
            i += 2;
            break;
        }
        default:
            break;
        }
    }
    returnToStart(count - 1); // a closed last subpath comes back closed as well
    flush();
    const bool fill = path.HasFill(), stroke = path.HasStroke();
    record.Append(fill && stroke ? "B" : fill ? "F" : stroke ? "S" : "N");
    EndExchangeLine(record);
    out.Append(record);
}

void ExchangeReader::ReadPathLine(PathObject& path, std::string_view line, const Matrix& m) {
    const std::string_view keyword = FirstWord(line);
    DropWord(line);
    const auto nextPoint = [&] {
        double x = NextDecimal(line);
        double y = NextDecimal(line);
        m.Apply(x, y);
        return Point{x, y};
    };
    if (keyword.starts_with('P')) {
        const i32 n = NextInt(line);
        const Point first = nextPoint();
        if ((keyword.size() > 1 && keyword[1] == 'P') || path.CountNodes() == 0)
            path.MoveTo(first);
        else
            path.LineTo(first);
        // The count is only believed as far as the line holds points.
        for (i32 i = 1; i < n && !FirstWord(line).empty(); ++i)
            path.LineTo(nextPoint());
    } else if (keyword.starts_with('C')) {
        for (int i = 0; i < 3; ++i) {
            const Point p = nextPoint();
            path.AddNode(p.x, p.y, NodeBezier);
        }
    }
}

} // namespace velmar
