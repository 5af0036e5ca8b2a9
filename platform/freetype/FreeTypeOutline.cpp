// FreeType outline to native contour records.
#include "platform/freetype/FreeTypeOutline.h"

#include <algorithm>

namespace velmar::platform {

namespace {

enum class PointKind { On, Conic, Cubic };

struct OutlinePoint {
    FixedPoint at;
    PointKind kind;
};

PointKind KindOf(char tag) {
    switch (FT_CURVE_TAG(tag)) {
    case FT_CURVE_TAG_ON:
        return PointKind::On;
    case FT_CURVE_TAG_CUBIC:
        return PointKind::Cubic;
    default:
        return PointKind::Conic;
    }
}

long long To16Dot16(FT_Pos value) {
    return static_cast<long long>(value) * 1024;
}

Fixed FixedFrom16Dot16(long long value) {
    const long long integer = std::clamp<long long>(value >> 16, -32768, 32767);
    return {static_cast<std::uint16_t>(value & 0xFFFF), static_cast<std::int16_t>(integer)};
}

FixedPoint ToFixed(const FT_Vector& v) {
    return {FixedFrom26Dot6(v.x), FixedFrom26Dot6(v.y)};
}

// Appends p to the last record when that has the wanted type, else opens a new record.
void AddToRecord(GlyphContour& contour, std::uint16_t type, const FixedPoint& p) {
    if (contour.records.empty() || contour.records.back().type != type) {
        contour.records.push_back({type, {}});
    }
    contour.records.back().points.push_back(p);
}

// Builds the records from the points that follow the start, the last of them the start again.
void AddRecords(const std::vector<OutlinePoint>& sequence, GlyphContour& contour) {
    std::size_t i = 0;
    while (i < sequence.size()) {
        if (sequence[i].kind == PointKind::On) {
            AddToRecord(contour, kGlyphLine, sequence[i].at);
            ++i;
            continue;
        }
        std::size_t end = i; // the on-curve point that ends this run of control points
        while (end < sequence.size() && sequence[end].kind != PointKind::On) {
            ++end;
        }
        if (end == sequence.size()) {
            return; // cannot happen: the sequence ends on the start point
        }
        if (sequence[i].kind == PointKind::Conic) {
            // Each run is a record of its own: an explicit on-curve point ends it.
            contour.records.push_back({kGlyphQuadSpline, {}});
            for (std::size_t k = i; k <= end; ++k) {
                contour.records.back().points.push_back(sequence[k].at);
            }
        } else if (end - i == 2) {
            for (std::size_t k = i; k <= end; ++k) {
                AddToRecord(contour, kGlyphCubicSpline, sequence[k].at);
            }
        }
        // A cubic run of another length is malformed and left out.
        i = end + 1;
    }
}

} // namespace

Fixed FixedFrom26Dot6(FT_Pos value) {
    return FixedFrom16Dot16(To16Dot16(value));
}

void ConvertFreeTypeOutline(const FT_Outline& outline, GlyphOutline& out) {
    std::vector<OutlinePoint> sequence;
    int first = 0;
    for (int c = 0; c < outline.n_contours; ++c) {
        const int last = outline.contours[c];
        if (last < first || last >= outline.n_points) {
            return;
        }
        const int count = last - first + 1;
        auto pointAt = [&](int i) {
            return OutlinePoint{ToFixed(outline.points[i]), KindOf(outline.tags[i])};
        };
        if (count >= 2) {
            // The start is an on-curve point: the first, else the last, else the implied
            // midpoint between the two control points they are.
            GlyphContour contour;
            sequence.clear();
            int startIndex = -1;
            if (pointAt(first).kind == PointKind::On) {
                startIndex = first;
            } else if (pointAt(last).kind == PointKind::On) {
                startIndex = last;
            }
            if (startIndex >= 0) {
                contour.start = pointAt(startIndex).at;
                for (int k = 1; k < count; ++k) {
                    sequence.push_back(pointAt(first + (startIndex - first + k) % count));
                }
            } else {
                const FT_Vector& a = outline.points[first];
                const FT_Vector& b = outline.points[last];
                contour.start = {FixedFrom16Dot16((To16Dot16(a.x) + To16Dot16(b.x)) / 2),
                                 FixedFrom16Dot16((To16Dot16(a.y) + To16Dot16(b.y)) / 2)};
                for (int k = first; k <= last; ++k) {
                    sequence.push_back(pointAt(k));
                }
            }
            sequence.push_back({contour.start, PointKind::On});
            AddRecords(sequence, contour);
            out.contours.push_back(std::move(contour));
        }
        first = last + 1;
    }
}

} // namespace velmar::platform
