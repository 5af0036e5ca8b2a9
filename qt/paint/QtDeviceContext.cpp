// Pens, brushes, traced point lists and the inverting mode on a QPainter.
#include "qt/paint/QtDeviceContext.h"

#include <QFont>
#include <QList>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace velmar::platform {

namespace {

// A trace of line instructions only can be drawn as a polyline, much cheaper than a path.
bool IsOpenPolyline(const u8* types, std::size_t count) {
    if (count < 2 || (types[0] & 6) != kTraceMoveTo)
        return false;
    // The wider mask also keeps the lowest bit, so a line that closes its figure, a curve or a
    // second move rules the polyline out.
    for (std::size_t i = 1; i < count; ++i)
        if ((types[i] & 7) != kTraceLineTo)
            return false;
    return true;
}

} // namespace

// Points are whole numbers in steps of 1/scale pixel; offset is added in pixels after scaling.
// With scale 4 and offset 0.5, a coordinate of 10 becomes 2.5 + 0.5 = 3. The odd-even rule makes a
// figure inside another one a hole.
QPainterPath TraceToPath(const DevicePoint* points, const u8* types, std::size_t count, int scale,
                         qreal offset) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const qreal unit = 1.0 / scale;
    auto at = [&](std::size_t i) {
        return QPointF(points[i].x * unit + offset, points[i].y * unit + offset);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const u8 instruction = types[i] & 6;
        if (instruction == kTraceMoveTo) {
            path.moveTo(at(i));
        } else if (instruction == kTraceLineTo) {
            path.lineTo(at(i));
            if (types[i] & kTraceClose)
                path.closeSubpath();
        } else if (instruction == kTraceBezierTo && i + 2 < count) {
            path.cubicTo(at(i), at(i + 1), at(i + 2));
            // Moves on to the curve's end point, whose type carries the close flag; the loop's own
            // step then passes it. A curve with fewer than three points left is skipped.
            i += 2;
            if (types[i] & kTraceClose)
                path.closeSubpath();
        }
    }
    return path;
}

// The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255. The
// top byte is ignored and the result is opaque.
QColor QtDeviceContext::ToQColor(u32 colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

namespace {

// The image and painter of a band, made before the context that draws on them.
struct BandSurface {
    // The image wraps the caller's pixels without copying them, so they must outlive the band. The
    // shift puts row top of the whole picture on the band's first row, so callers keep using
    // picture coordinates.
    BandSurface(uchar* bits, int width, int rows, qsizetype bytesPerLine, int top)
        : image(bits, width, rows, bytesPerLine, QImage::Format_RGB32), painter(&image) {
        painter.translate(0, -top);
    }
    // Must stay before painter: members are destroyed in reverse order, and a painter has to end
    // before its image goes.
    QImage image;
    QPainter painter;
};

// BandSurface comes first among the bases, so its painter exists when QtDeviceContext is
// constructed on it and is still there when that base is destroyed.
class RowBandContext final : private BandSurface, public QtDeviceContext {
public:
    RowBandContext(uchar* bits, int width, int rows, qsizetype bytesPerLine, int top)
        : BandSurface(bits, width, rows, bytesPerLine, top), QtDeviceContext(BandSurface::painter) {}
};

// The pixels of a painted image; bands of its rows paint on images of their own over the same
// pixels.
class ImageTarget final : public raster::RasterTarget {
public:
    using RasterTarget::RasterTarget;

    // Gives a context for rows top up to but not including bottom, or null when ExactFills refuses
    // or no row is left. In a picture 100 rows high, 90 to 120 becomes 90 to 100, while 120 to 150
    // shrinks to nothing.
    std::unique_ptr<DeviceContext> BandDevice(int top, int bottom) override {
        int width = 0, height = 0;
        if (!ExactFills(width, height))
            return nullptr;
        top = std::clamp(top, 0, height);
        bottom = std::clamp(bottom, top, height);
        if (top == bottom)
            return nullptr;
        auto band = std::make_unique<RowBandContext>(Pixels()->RowBits(top), width, bottom - top,
                                                     Pixels()->BytesPerLine(), top);
        // The band's image is plain RGB32 moved by whole rows, so its constructor made it a target
        // of its own; that target has to be told this one's smoothing.
        band->AsRasterTarget()->SetSmooth(Smooth());
        return band;
    }
};

} // namespace

QtDeviceContext::QtDeviceContext(QPainter& painter) : painter_(painter) {
    // PrepareSmooth touches this hint only on a change, so it has to start from a known state.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Painting a plain 32-bit image without transform, clip or scaling to device pixels: fills and hairlines
    // can be written straight into its pixels (the raster painter draws at once, so the order is kept). The
    // bits are taken without detaching, so they are the very pixels the painter works on. A painter moved up
    // by whole rows paints a band of a larger picture.
    if (auto* image = dynamic_cast<QImage*>(painter_.device())) {
        const QTransform& transform = painter_.transform();
        // A shift of -64 passes and makes the image's first row row 64 of the picture; -0.5, a
        // downward shift or a sideways one does not.
        const bool rowsMoved = transform.type() <= QTransform::TxTranslate && transform.dx() == 0 &&
                               transform.dy() <= 0 && transform.dy() == std::floor(transform.dy());
        if (image->format() == QImage::Format_RGB32 && image->devicePixelRatio() == 1 && rowsMoved &&
            !painter_.hasClipping())
            target_ = std::make_unique<ImageTarget>(const_cast<uchar*>(image->constBits()), image->width(),
                                                    image->height(), image->bytesPerLine(),
                                                    static_cast<int>(-transform.dy()));
        else
            target_ = std::make_unique<raster::RasterTarget>();
    }
    PreparePainter();
}

QPen QtDeviceContext::MakePen() const {
    const QColor colour = ToQColor(pen_.colour);
    switch (pen_.kind) {
    case PenChoice::Null:
        return QPen(Qt::NoPen);
    case PenChoice::Dotted:
        // Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's transform.
        return QPen(colour, 0, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin);
    case PenChoice::Dashed: {
        QPen pen(colour, pen_.width, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setDashPattern(pen_.pattern);
        return pen;
    }
    case PenChoice::Solid:
        break;
    }
    // Width 1 and 0 both give the one-pixel line; wider pens are geometric with round ends.
    return QPen(colour, pen_.width > 1 ? pen_.width : 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QBrush QtDeviceContext::MakeBrush() const {
    return brush_.solid ? QBrush(ToQColor(brush_.colour)) : QBrush(Qt::NoBrush);
}

bool QtDeviceContext::Smooth() {
    const raster::RasterTarget* target = AsRasterTarget();
    return target && target->Smooth();
}

int QtDeviceContext::TraceScale() {
    const raster::RasterTarget* target = AsRasterTarget();
    return target ? target->TraceScale() : 1;
}

// Runs before each drawing through the painter, because the target's smoothing can be switched
// between two drawings without this context being told.
void QtDeviceContext::PrepareSmooth() {
    if (Smooth() == antialiased_)
        return;
    antialiased_ = !antialiased_;
    painter_.setRenderHint(QPainter::Antialiasing, antialiased_);
}

// The Select methods only note the choice and clear painterCurrent_; the QPen and QBrush are built
// here, when the painter is really needed. Drawing that goes straight into the pixels is spared
// that cost.
void QtDeviceContext::PreparePainter() {
    PrepareSmooth();
    if (painterCurrent_)
        return;
    painter_.setPen(MakePen());
    painter_.setBrush(MakeBrush());
    painterCurrent_ = true;
}

void QtDeviceContext::SelectSolidPen(int width, u32 colour) {
    pen_ = {PenChoice::Solid, width, colour, {}};
    // StrokeTrace takes a set dashes_ as the pattern to use, so one left over from a dashed pen
    // would break up the solid line.
    dashes_.reset();
    painterCurrent_ = false;
}

void QtDeviceContext::SelectDottedPen(u32 colour) {
    pen_ = {PenChoice::Dotted, 0, colour, {}};
    dashes_.reset();
    painterCurrent_ = false;
}

// The lengths come in pixels as pairs of dash and gap. For a pen 3 wide, 9 and 6 become 3 and 2
// for Qt. Without a full pair the pen is solid.
void QtDeviceContext::SelectDashPen(int width, u32 colour, const int* dashes, int count) {
    const int w = width > 1 ? width : 1;
    // Qt counts dash lengths in pen widths.
    QList<qreal> pattern;
    for (int i = 0; i + 1 < count; i += 2) {
        pattern.append(static_cast<qreal>(dashes[i]) / w);
        pattern.append(static_cast<qreal>(dashes[i + 1]) / w);
    }
    dashes_.reset();
    if (pattern.isEmpty()) {
        pen_ = {PenChoice::Solid, w, colour, {}};
    } else {
        pen_ = {PenChoice::Dashed, w, colour, pattern};
        // Only a one-pixel pen gets the walk for direct drawing; wider dashed pens are left to the
        // painter.
        if (w == 1)
            dashes_.emplace(dashes, count);
    }
    painterCurrent_ = false;
}

void QtDeviceContext::SelectNullPen() {
    pen_ = {PenChoice::Null, 0, 0, {}};
    dashes_.reset();
    painterCurrent_ = false;
}

void QtDeviceContext::SelectSolidBrush(u32 colour) {
    brush_ = {true, colour};
    painterCurrent_ = false;
}

void QtDeviceContext::SelectNullBrush() {
    brush_ = {false, 0};
    painterCurrent_ = false;
}

// Inverting is a composition mode of the painter, which pixels written directly would bypass, so
// there is no direct target while it is on.
raster::RasterTarget* QtDeviceContext::Direct() {
    return invert_ ? nullptr : AsRasterTarget();
}

void QtDeviceContext::StrokeTrace(const DevicePoint* points, const u8* types, std::size_t count) {
    if (count == 0 || pen_.kind == PenChoice::Null)
        return;
    const bool hairline = pen_.kind == PenChoice::Solid && pen_.width <= 1;
    raster::RasterTarget* direct = Direct();
    // Solid hairlines and one-pixel dashes are tried directly first; when Stroke returns false,
    // the painter draws the whole trace instead.
    if (direct && (hairline || dashes_) &&
        direct->Stroke(points, types, count, pen_.colour, dashes_ ? &*dashes_ : nullptr))
        return;
    PreparePainter();
    if (Smooth()) {
        // Lines are centred on the pixels their whole coordinates name, as without smoothing.
        painter_.strokePath(TraceToPath(points, types, count, TraceScale(), 0.5), painter_.pen());
        return;
    }
    // From here on the points are taken as whole pixels, without scale or offset.
    if (IsOpenPolyline(types, count)) {
        QPolygon polygon(static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i)
            polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
        painter_.drawPolyline(polygon);
        return;
    }
    painter_.strokePath(TraceToPath(points, types, count), painter_.pen());
}

void QtDeviceContext::FillTrace(const DevicePoint* points, const u8* types, std::size_t count) {
    if (count == 0 || !brush_.solid)
        return;
    // As with strokes, a refused direct fill falls through to the painter. Fills get no half-pixel
    // offset, since their coordinates name edges and not pixel centres.
    if (raster::RasterTarget* direct = Direct(); direct && direct->Fill(points, types, count, brush_.colour))
        return;
    PreparePainter();
    painter_.fillPath(TraceToPath(points, types, count, TraceScale()), painter_.brush());
}

void QtDeviceContext::Line(int x1, int y1, int x2, int y2) {
    PreparePainter();
    painter_.drawLine(x1, y1, x2, y2);
}

void QtDeviceContext::Rectangle(int left, int top, int right, int bottom) {
    PreparePainter();
    // The right and bottom edges are exclusive, while Qt's outline reaches one pixel past the
    // given size. From 10 to 20 the width passed is 9, and a one-pixel outline covers pixels 10 to
    // 19.
    painter_.drawRect(left, top, right - left - 1, bottom - top - 1);
}

void QtDeviceContext::Ellipse(int left, int top, int right, int bottom) {
    PreparePainter();
    painter_.drawEllipse(left, top, right - left - 1, bottom - top - 1);
}

void QtDeviceContext::SetInvertMode(bool on) {
    invert_ = on;
    // Flips the pixels drawn on whatever the pen's colour, so drawing the same shape again
    // restores them.
    painter_.setCompositionMode(on ? QPainter::RasterOp_NotDestination
                                   : QPainter::CompositionMode_SourceOver);
}

void QtDeviceContext::BeginPath() {
    // Recording starts empty; StrokePath and FillPath leave the path in place, so it can be used
    // more than once until the next BeginPath.
    recorded_ = QPainterPath();
}
void QtDeviceContext::MoveTo(int x, int y) {
    recorded_.moveTo(x, y);
}
void QtDeviceContext::LineTo(int x, int y) {
    recorded_.lineTo(x, y);
}
void QtDeviceContext::BezierTo(DevicePoint c1, DevicePoint c2, DevicePoint end) {
    recorded_.cubicTo(c1.x, c1.y, c2.x, c2.y, end.x, end.y);
}
void QtDeviceContext::CloseFigure() {
    recorded_.closeSubpath();
}
void QtDeviceContext::StrokePath() {
    PreparePainter();
    painter_.strokePath(recorded_, painter_.pen());
}
void QtDeviceContext::FillPath() {
    PreparePainter();
    painter_.fillPath(recorded_, painter_.brush());
}
void QtDeviceContext::StrokeAndFillPath() {
    // The fill goes first, or it would cover the inner half of the outline.
    FillPath();
    StrokePath();
}

void QtDeviceContext::SetTextColour(u32 colour) {
    textColour_ = ToQColor(colour);
}

void QtDeviceContext::SelectFont(const FontRequest& font) {
    font_ = font;
}

void QtDeviceContext::TextOut(int x, int y, const std::u16string& text) {
    // Only the smoothing is needed here, as text brings its own pen.
    PrepareSmooth();
    QFont font(QString::fromStdString(font_.face));
    // Either sign gives the pixel size, so -16 and 16 both mean 16; 0 falls back to 12, because Qt
    // wants a size above zero.
    font.setPixelSize(font_.height < 0 ? -font_.height : (font_.height > 0 ? font_.height : 12));
    font.setBold(font_.weight >= 700);
    font.setItalic(font_.italic);
    // Saving and restoring keeps font, pen and transform from leaking out. Without it
    // painterCurrent_ would still claim the selected pen was set, and later lines would take the
    // text's colour.
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(textColour_);
    painter_.translate(x, y);
    // The escapement counts tenths of a degree counterclockwise, while Qt turns clockwise: 900
    // becomes -90, and the text runs upwards.
    painter_.rotate(-font_.escapement / 10.0);
    // Drawn at the moved origin, so x and y name the left end of the baseline and the text turns
    // about that point.
    painter_.drawText(0, 0, QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    painter_.restore();
}

} // namespace velmar::platform
