// Each object's pixel box decides the bands it is painted in; every band has a painter of its own
// on the band's rows of the image, so the bands paint at the same time.
#include "qt/paint/PictureDrawing.h"

#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "qt/paint/QtDeviceContext.h"
#include "raster/Bands.h"
#include "raster/FastRaster.h"
#include "raster/RasterTarget.h"
#include "raster/WorkerPool.h"
#include "text/TextObject.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>

namespace velmar::platform {

namespace {

// Bands of at least this many rows, as many as a machine has threads and more, so that dense
// stretches even out. Their number does not depend on the threads at hand: a painter's smooth
// edges need not come out the same cut at another row, and the picture must.
constexpr int kRowsPerBand = 32;
constexpr int kBands = 48;
constexpr std::size_t kObjectsPerChunk = 4096;

// Beyond this the direct rasteriser's fixed point does not reach; the painter takes over.
constexpr double kFastRange = 1 << 20;

// The path's subpaths through view as figures, Bézier curves flattened; a closed subpath ends
// with its first point again. False when a point lies beyond the direct rasteriser's range.
bool TraceFigures(const PathObject& path, Matrix view, raster::RasterFigures& figures) {
    figures.points.clear();
    figures.starts.clear();
    const u32 n = path.CountNodes();
    auto at = [&](u32 i) {
        Point p = path.GetNode(i);
        view.Apply(p.x, p.y);
        return raster::RasterPoint{p.x, p.y};
    };
    std::size_t start = 0;
    for (u32 i = 0; i < n; ++i) {
        const u8 kind = NodeKind(path.GetNodeType(i));
        if (kind == NodeMoveTo || figures.starts.empty()) {
            start = figures.points.size();
            figures.starts.push_back(start);
            figures.points.push_back(at(i));
            if (kind == NodeMoveTo)
                continue;
        }
        if (kind == NodeLineTo) {
            figures.points.push_back(at(i));
        } else if (kind == NodeBezier && i + 2 < n) {
            raster::AppendBezier(figures.points.back(), at(i), at(i + 1), at(i + 2), figures.points);
            i += 2;
        } else {
            continue;
        }
        if (path.GetNodeType(i) & NodeClose) {
            const raster::RasterPoint first = figures.points[start];
            figures.points.push_back(first);
            start = figures.points.size();
            figures.starts.push_back(start);
            figures.points.push_back(first);
        }
    }
    for (const raster::RasterPoint& p : figures.points)
        if (!(std::fabs(p.x) < kFastRange && std::fabs(p.y) < kFastRange))
            return false;
    return true;
}

QPainterPath PathOf(const PathObject& path, Matrix view) {
    QPainterPath out;
    out.setFillRule(Qt::OddEvenFill);
    const u32 n = path.CountNodes();
    auto at = [&](u32 i) {
        Point p = path.GetNode(i);
        view.Apply(p.x, p.y);
        return QPointF(p.x, p.y);
    };
    for (u32 i = 0; i < n; ++i) {
        const u8 type = path.GetNodeType(i);
        const u8 kind = NodeKind(type);
        if (kind == NodeMoveTo || (i == 0 && kind != NodeBezier)) {
            out.moveTo(at(i));
            continue;
        }
        if (kind == NodeLineTo) {
            out.lineTo(at(i));
        } else if (kind == NodeBezier && i + 2 < n) {
            out.cubicTo(at(i), at(i + 1), at(i + 2));
            i += 2;
        } else {
            continue;
        }
        if (path.GetNodeType(i) & NodeClose)
            out.closeSubpath();
    }
    return out;
}

// The dash and gap lengths of a path in pixels; false for a solid pen.
bool DashLengths(const PathObject& path, double pixelsPerPoint, QList<qreal>& lengths) {
    const u32 count = std::min<u32>(path.GetDashCount(), 8) & ~1u;
    const u64 dash = path.GetDashPattern();
    lengths.clear();
    for (u32 i = 0; i < count; ++i)
        lengths.append(static_cast<u8>(dash >> (8 * i)) * pixelsPerPoint);
    return count > 0;
}

// The pen of a stroke: its width in pixels, butt ends and mitred corners as in SVG, the dash
// lengths in pen widths as Qt counts them.
QPen StrokePen(const PathObject& path, double pixelsPerPoint) {
    const double width = path.GetPenWidth() * pixelsPerPoint;
    QPen pen(QtDeviceContext::ToQColor(path.GetStrokeColor()), width, Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    pen.setMiterLimit(4);
    QList<qreal> pattern;
    if (!DashLengths(path, pixelsPerPoint, pattern))
        return pen;
    for (qreal& length : pattern)
        length /= width;
    pen.setDashPattern(pattern);
    return pen;
}

// One band's rows: fills and strokes no wider than a pixel go straight into the pixels, the rest
// through a painter made when first needed.
class BandPainter {
public:
    // bits: the first row of an image width pixels wide, rows bytesPerLine apart.
    BandPainter(uchar* bits, int width, qsizetype bytesPerLine, int top, int bottom,
                const PictureStyle& style)
        : bits_(bits), width_(width), bytesPerLine_(bytesPerLine), top_(top), bottom_(bottom), style_(style),
          raster_(bits + top * bytesPerLine, width, bottom - top, bytesPerLine, top) {}

    void PaintPath(const PathObject& path, Matrix view);
    void PaintObject(GraphicObject& object, Matrix view);

private:
    QPainter& Painter();
    // A line of width pixels (at most one), the pattern in pixels when dashed.
    void StrokeThin(const PathObject& path, double width, const QList<qreal>& dashes);

    uchar* bits_;
    int width_;
    qsizetype bytesPerLine_;
    int top_, bottom_;
    const PictureStyle& style_;
    raster::FastRaster raster_;
    std::optional<QImage> band_;
    std::optional<QPainter> painter_;
    raster::RasterFigures figures_, centred_;
};

QPainter& BandPainter::Painter() {
    if (!painter_) {
        band_.emplace(bits_ + top_ * bytesPerLine_, width_, bottom_ - top_, bytesPerLine_,
                      QImage::Format_RGB32);
        painter_.emplace(&*band_);
        painter_->setRenderHint(QPainter::Antialiasing, style_.smooth);
        painter_->translate(0, -top_);
    }
    return *painter_;
}

void BandPainter::StrokeThin(const PathObject& path, double width, const QList<qreal>& dashes) {
    // The rasteriser's lines run through pixel centres at whole coordinates.
    centred_.starts = figures_.starts;
    centred_.points.resize(figures_.points.size());
    for (std::size_t i = 0; i < figures_.points.size(); ++i)
        centred_.points[i] = {figures_.points[i].x - 0.5, figures_.points[i].y - 0.5};
    std::optional<raster::DashWalk> walk;
    if (!dashes.isEmpty()) {
        double lengths[8];
        for (qsizetype i = 0; i < dashes.size(); ++i)
            lengths[i] = dashes[i];
        walk.emplace(lengths, static_cast<int>(dashes.size()));
    }
    const u32 colour = raster::RasterTarget::PixelColour(path.GetStrokeColor());
    if (style_.smooth)
        raster_.StrokeFiguresSmooth(centred_, colour, walk ? &*walk : nullptr,
                                    std::clamp(static_cast<int>(width * 256 + 0.5), 1, 256));
    else
        raster_.StrokeFigures(centred_, colour, walk ? &*walk : nullptr);
}

void BandPainter::PaintPath(const PathObject& path, Matrix view) {
    const u32 n = path.CountNodes();
    const bool fill = path.HasFill() && n > 2;
    const double width = path.GetPenWidth() * style_.pixelsPerPoint;
    const bool stroke = path.HasStroke() && width > 0;
    if (n < 2 || (!fill && !stroke))
        return;
    if (!TraceFigures(path, view, figures_)) {
        const QPainterPath traced = PathOf(path, view);
        if (fill)
            Painter().fillPath(traced, QtDeviceContext::ToQColor(path.GetFillColor()));
        if (stroke)
            Painter().strokePath(traced, StrokePen(path, style_.pixelsPerPoint));
        return;
    }
    if (fill) {
        const u32 colour = raster::RasterTarget::PixelColour(path.GetFillColor());
        if (style_.smooth)
            raster_.FillEvenOddSmooth(figures_, colour);
        else
            raster_.FillEvenOdd(figures_, colour);
    }
    if (!stroke)
        return;
    QList<qreal> dashes;
    DashLengths(path, style_.pixelsPerPoint, dashes);
    const bool walkable = std::all_of(dashes.begin(), dashes.end(), [](qreal length) { return length >= 1; });
    if (width <= 1 && walkable)
        StrokeThin(path, width, dashes);
    else
        Painter().strokePath(PathOf(path, view), StrokePen(path, style_.pixelsPerPoint));
}

void BandPainter::PaintObject(GraphicObject& object, Matrix view) {
    Visit(
        object, [&](PathObject& path) { PaintPath(path, view); },
        [&](TextObject& text) {
            if (!text.GetText().IsEmpty())
                text.WithPlacedOutline([&](const PathObject& outline) { PaintPath(outline, view); });
        },
        [](Hotspot&) {}, [](Group&) {});
}

// The pixels a path may touch: its mapped nodes (Bézier curves stay within their control
// points), widened by a mitred corner of its pen and a pixel for smoothing.
raster::PixelBox PathBox(const PathObject& path, Matrix view, double pixelsPerPoint) {
    const u32 n = path.CountNodes();
    raster::PixelBox box;
    box.known = true;
    if (n == 0)
        return box;
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (u32 i = 0; i < n; ++i) {
        Point p = path.GetNode(i);
        view.Apply(p.x, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const double margin = (path.HasStroke() ? 2 * std::fabs(path.GetPenWidth()) * pixelsPerPoint : 0) + 2;
    constexpr double kFar = 1e8;
    if (!(left - margin > -kFar && right + margin < kFar && top - margin > -kFar && bottom + margin < kFar))
        return {};
    return {static_cast<int>(std::floor(left - margin)), static_cast<int>(std::floor(top - margin)),
            static_cast<int>(std::ceil(right + margin)), static_cast<int>(std::ceil(bottom + margin)), true};
}

raster::PixelBox ObjectBox(GraphicObject& object, Matrix view, double pixelsPerPoint) {
    return Visit(
        object, [&](PathObject& path) { return PathBox(path, view, pixelsPerPoint); },
        [&](TextObject& text) {
            return text.WithPlacedOutline(
                [&](const PathObject& outline) { return PathBox(outline, view, pixelsPerPoint); });
        },
        [](Hotspot&) {
            return raster::PixelBox{{}, {}, -1, -1, true};
        },
        [](Group&) {
            return raster::PixelBox{{}, {}, -1, -1, true};
        });
}

bool Reaches(const raster::PixelBox& box, int top, int bottom) {
    return !box.known || (!box.Empty() && box.bottom >= top && box.top < bottom);
}

void PaintBand(const std::vector<GraphicObject*>& objects, const std::vector<raster::PixelBox>& boxes,
               uchar* bits, int width, qsizetype bytesPerLine, int top, int bottom, Matrix view,
               const PictureStyle& style) {
    BandPainter band(bits, width, bytesPerLine, top, bottom, style);
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (Reaches(boxes[i], top, bottom))
            band.PaintObject(*objects[i], view);
}

} // namespace

void PaintPicture(const std::vector<GraphicObject*>& objects, QImage& image, Matrix view,
                  const PictureStyle& style) {
    raster::WorkerPool& pool = raster::WorkerPool::Shared();
    const unsigned threads = raster::WorkerPool::Threads();
    std::vector<raster::PixelBox> boxes(objects.size());
    pool.Run((objects.size() + kObjectsPerChunk - 1) / kObjectsPerChunk, threads, [&](std::size_t chunk) {
        const std::size_t end = std::min(objects.size(), (chunk + 1) * kObjectsPerChunk);
        for (std::size_t i = chunk * kObjectsPerChunk; i < end; ++i)
            boxes[i] = ObjectBox(*objects[i], view, style.pixelsPerPoint);
    });
    std::vector<raster::BandRows> bands =
        raster::SplitIntoBands(boxes, image.width(), 0, image.height(), kBands, kRowsPerBand);
    if (bands.empty())
        bands.push_back({0, image.height()});
    // The bands share the pixels of image, taken once so that it does not copy them on write.
    uchar* bits = image.bits();
    pool.Run(bands.size(), threads, [&](std::size_t b) {
        PaintBand(objects, boxes, bits, image.width(), image.bytesPerLine(), bands[b].top, bands[b].bottom,
                  view, style);
    });
}

} // namespace velmar::platform
