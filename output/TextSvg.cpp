// WriteSvg of a text: one text element placed by a transform, sized through its scale.
#include "core/RoundTo.h"
#include "geometry/PointMath.h"
#include "output/SvgFormat.h"
#include "output/SvgWriter.h"
#include "text/TextObject.h"

#include <cmath>
#include <numbers>

namespace velmar {

namespace {

// The family SVG readers know for the face names of the exchange format.
const char* SvgFontFamily(const String& face) {
    if (face.CompareNoCase("Helvetica") == 0)
        return "Arial";
    if (face.CompareNoCase("Courier") == 0)
        return "Courier New";
    return face.CStr();
}

} // namespace

void SvgWriter::WriteText(TextObject& text, Matrix m, int indent) {
    text.UpdateOutline(); // the baseline end is known only once the outline was built
    const Point position = text.GetPosition(), end = text.GetEndPoint();
    double qx = position.x, qy = position.y;
    m.Apply(qx, qy);
    AppendSvgIndent(out_, indent);
    out_.Append("<text x=\"0\" y=\"0\" transform=\"translate(");
    AppendSvgCoordinate(out_, qx);
    out_.Append(" ");
    AppendSvgCoordinate(out_, qy);
    out_.Append(") ");

    double dx = end.x - position.x, dy = end.y - position.y;
    if (dx == 0 && dy == 0) { // no advance: the baseline runs along the text matrix
        dx = text.GetTextMatrix().m11;
        dy = text.GetTextMatrix().m12;
    }
    const double degrees = PolarAngle(dx, dy) * 180 / std::numbers::pi;
    if (std::fabs(degrees) >= 0.1) {
        out_.Append("rotate(");
        AppendSvgNumber(out_, -RoundTo(degrees, 1));
        out_.Append(") ");
    }
    const double scale = text.GetSize() / 16;
    out_.Append("scale(");
    AppendSvgNumber(out_, RoundTo(scale, 2));
    out_.Append(")\" style=\"font-family: ");
    AppendSvgEscaped(out_, SvgFontFamily(text.GetFontName()), true);
    out_.Append("; font-size: 16; ");
    if (text.IsItalic())
        out_.Append("font-style: italic; ");
    if (text.IsBold())
        out_.Append("font-weight: bold; ");
    AppendSvgStroke(out_, text.HasStroke(), text.GetStrokeColor(), text.GetPenWidth(), text.GetDashPattern(),
                    text.GetDashCount(), scale);
    AppendSvgFill(out_, text.HasFill(), text.GetFillColor());
    out_.TrimRight(0); // the style ends in a word, so this stays inside the element
    out_.Append("\">");
    AppendSvgEscaped(out_, text.GetText().View());
    out_.Append("</text>\r\n");
}

} // namespace velmar
