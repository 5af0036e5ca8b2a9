// WriteSvg of a path: one path element with an inline style; runs of lines share one "L" and
// runs of curves one "C".
#include "core/RoundTo.h"
#include "model/PathObject.h"
#include "output/SvgFormat.h"

namespace velmar {

namespace {

void AppendPoint(String& out, double x, double y) {
    out.Append(" ");
    AppendSvgNumber(out, x);
    out.Append(" ");
    AppendSvgNumber(out, y);
}

} // namespace

void PathObject::WriteSvg(String& out, Matrix m, int indent) {
    const u32 count = CountNodes();
    if (count < 2)
        return;
    AppendSvgIndent(out, indent);
    out.Append("<path style=\"");
    AppendSvgStroke(out, HasStroke(), GetStrokeColor(), GetPenWidth(), GetDashPattern(), GetDashCount(), 1.0);
    AppendSvgFill(out, HasFill(), GetFillColor());
    out.TrimRight(0); // the style ends in a word, so this stays inside the element
    out.Append("\" d=\"");
    enum class Segment { None, Move, Line, Curve } last = Segment::None;
    const Point* points = Points().Data();
    const u8* types = Types().Data();
    for (u32 i = 0; i < count; ++i) {
        double x = points[i].x, y = points[i].y;
        m.Apply(x, y);
        switch (NodeKind(types[i])) {
        case NodeMoveTo:
            if (i > 0)
                out.Append((types[i - 1] & NodeClose) ? " z " : " ");
            out.Append("M");
            AppendPoint(out, RoundTo(x, 4), RoundTo(y, 4));
            last = Segment::Move;
            break;
        case NodeLineTo:
            if (last != Segment::Line)
                out.Append(" L");
            AppendPoint(out, RoundTo(x, 4), RoundTo(y, 4));
            last = Segment::Line;
            break;
        case NodeBezier:
            if (last != Segment::Curve)
                out.Append(" C");
            AppendPoint(out, x, y);
            for (u32 k = i + 1; k <= i + 2; ++k) {
                Point p = GetNode(k);
                m.Apply(p.x, p.y);
                AppendPoint(out, p.x, p.y);
            }
            i += 2;
            last = Segment::Curve;
            break;
        default:
            break;
        }
    }
    if (types[count - 1] & NodeClose)
        out.Append(" z");
    out.Append("\"/>\r\n");
}

} // namespace velmar
