// Native glyph outline records to move, line and cubic Bézier nodes.
#include "text/GlyphOutline.h"

#include "model/PathObject.h"

namespace velmar {

namespace {

Point IntegerPoint(const platform::FixedPoint& p) {
    return {FixedIntegerPart(p.x), FixedIntegerPart(p.y)};
}
Point FullPoint(const platform::FixedPoint& p) {
    return {FixedFullValue(p.x), FixedFullValue(p.y)};
}

Point Lerp(Point from, Point to, double k) {
    return {(to.x - from.x) * k + from.x, (to.y - from.y) * k + from.y};
}

// Appends the nodes of one record; false for a record type that ends the glyph.
bool AppendRecord(const platform::GlyphRecord& record, PathObject& path) {
    const std::size_t n = record.points.size();
    switch (record.type) {
    case platform::kGlyphLine:
        for (const platform::FixedPoint& p : record.points) {
            path.LineTo(IntegerPoint(p));
        }
        return true;
    case platform::kGlyphQuadSpline:
        QuadSplineToCubic(path, record.points.data(), n);
        return true;
    case platform::kGlyphCubicSpline:
        // Whole triples only: a short tail of a broken record has no segment to make.
        for (std::size_t i = 0; i + 2 < n; i += 3) {
            path.CurveTo(IntegerPoint(record.points[i]), IntegerPoint(record.points[i + 1]),
                         IntegerPoint(record.points[i + 2]));
        }
        return true;
    default:
        return false;
    }
}

} // namespace

void QuadSplineToCubic(PathObject& path, const platform::FixedPoint* points, std::size_t n) {
    if (!points || n == 0) {
        return;
    }
    const double k = 0.68 * static_cast<double>(n - 1);
    Point p0;
    path.GetLastNode(p0);
    const Point a = FullPoint(points[0]);
    const Point e = FullPoint(points[n - 1]);
    // A lone end point has no control point; its factor is 0 anyway.
    const Point b = n >= 2 ? FullPoint(points[n - 2]) : e;
    path.CurveTo(Lerp(p0, a, k), Lerp(e, b, k), e);
}

void AppendGlyphOutline(const platform::GlyphOutline& glyph, PathObject& path) {
    for (const platform::GlyphContour& contour : glyph.contours) {
        path.MoveTo(IntegerPoint(contour.start));
        bool known = true;
        for (const platform::GlyphRecord& record : contour.records) {
            known = AppendRecord(record, path);
            if (!known) {
                break;
            }
        }
        path.ClosePath();
        if (!known) {
            return;
        }
    }
}

} // namespace velmar
