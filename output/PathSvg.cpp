// WriteSvg of a path: one path element with an inline style; runs of lines share one "L" and
// runs of curves one "C".
#include "model/PathObject.h"
#include "output/SvgFormat.h"
#include "output/SvgWriter.h"

#include <cstring>

namespace velmar {

namespace {

// Collects the path data in a small buffer and hands it to the output in large pieces. Finish
// hands over the rest: the output's growth may throw, which no destructor may do.
class PathData {
public:
    explicit PathData(String& out) : out_(out) {}

    void Text(const char* text) {
        const std::size_t n = std::strlen(text);
        Room(n);
        std::memcpy(buffer_ + used_, text, n);
        used_ += n;
    }
    // " x y", the coordinates rounded to four decimals: control points too, so that a reader
    // gets every node back within a ten-thousandth of a point, however far from the corner.
    void Point(double x, double y) {
        Room(2 * (kSvgNumberRoom + 1));
        buffer_[used_++] = ' ';
        char* end = FormatSvgCoordinate(buffer_ + used_, x);
        *end++ = ' ';
        end = FormatSvgCoordinate(end, y);
        used_ = static_cast<std::size_t>(end - buffer_);
    }

    void Finish() { Flush(); }

private:
    void Room(std::size_t n) {
        if (used_ + n > sizeof buffer_)
            Flush();
    }
    void Flush() {
        out_.Append(buffer_, static_cast<u32>(used_));
        used_ = 0;
    }

    String& out_;
    char buffer_[2048];
    std::size_t used_ = 0;
};

} // namespace

void SvgWriter::WritePath(PathObject& path, Matrix m, int indent) {
    const u32 count = path.CountNodes();
    if (count < 2)
        return;
    AppendSvgIndent(out_, indent);
    out_.Append("<path style=\"");
    AppendSvgStroke(out_, path.HasStroke(), path.GetStrokeColor(), path.GetPenWidth(), path.GetDashPattern(),
                    path.GetDashCount(), 1.0);
    AppendSvgFill(out_, path.HasFill(), path.GetFillColor());
    out_.TrimRight(0); // the style ends in a word, so this stays inside the element
    out_.Append("\" d=\"");
    {
        PathData data(out_);
        enum class Segment { None, Move, Line, Curve } last = Segment::None;
        const velmar::Point* points = path.Points().Data();
        const u8* types = path.Types().Data();
        for (u32 i = 0; i < count; ++i) {
            double x = points[i].x, y = points[i].y;
            m.Apply(x, y);
            switch (NodeKind(types[i])) {
            case NodeMoveTo:
                if (i > 0)
                    data.Text((types[i - 1] & NodeClose) ? " z " : " ");
                data.Text("M");
                data.Point(x, y);
                last = Segment::Move;
                break;
            case NodeLineTo:
                if (last != Segment::Line)
                    data.Text(" L");
                data.Point(x, y);
                last = Segment::Line;
                break;
            case NodeBezier:
                if (last != Segment::Curve)
                    data.Text(" C");
                data.Point(x, y);
                for (u32 k = i + 1; k <= i + 2; ++k) {
                    velmar::Point p = path.GetNode(k);
                    m.Apply(p.x, p.y);
                    data.Point(p.x, p.y);
                }
                i += 2;
                last = Segment::Curve;
                break;
            default:
                break;
            }
        }
        if (types[count - 1] & NodeClose)
            data.Text(" z");
        data.Finish();
    }
    out_.Append("\"/>\r\n");
}

} // namespace velmar
