// Regular polygons from corners that run clockwise from a start point.
#include "generators/PolygonGenerator.h"

#include "generators/AddGeneratedPath.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/Matrix.h"
#include "generators/GeneratorLimits.h"
#include "generators/LengthEntry.h"
#include "model/Document.h"
#include "model/PathObject.h"

namespace velmar {

namespace {

// Rotate turns clockwise, so start 0 to 3 puts the start point at the top, right, bottom or left.
// The loop turns before it stores, so the start point comes out last: four corners from the top
// are right, bottom, left, top.
std::vector<Point> PolygonCorners(const PolygonSettings& settings) {
    const double step = 360.0 / settings.corners;
    Point start{0.0, settings.radius * PointsPerMillimetre};
    Matrix toStart; // identity turned clockwise by a quarter per start position
    toStart.Rotate(90.0 * settings.start);
    toStart.Apply(start.x, start.y);

    Matrix turn;
    turn.Rotate(step);
    std::vector<Point> corners;
    // The count must have been checked by now: a negative one would become a huge size here.
    corners.reserve(static_cast<std::size_t>(settings.corners));
    Point c = start;
    for (int k = 0; k < settings.corners; ++k) {
        turn.Apply(c.x, c.y);
        corners.push_back(c);
    }
    return corners;
}

} // namespace

PolygonSettings& RememberedPolygonSettings() {
    static PolygonSettings settings;
    return settings;
}

PolygonSettings NormalisePolygonSettings(PolygonSettings settings) {
    settings.corners = std::clamp(settings.corners, kFewestPolygonCorners, kMostPolygonCorners);
    settings.radius = ClampGeneratorLength(settings.radius);
    settings.start = std::clamp(settings.start, 0, 3);
    return settings;
}

// strtol reads the leading digits only, so "5x" counts as 5; null or a text without digits counts
// as 0.
bool IsPolygonCornerTextValid(const char* text) {
    const long corners = text ? std::strtol(text, nullptr, 10) : 0;
    return corners >= kFewestPolygonCorners && corners <= kMostPolygonCorners;
}

bool ArePolygonSettingsValid(const PolygonSettings& settings) {
    return settings.corners >= kFewestPolygonCorners && settings.corners <= kMostPolygonCorners &&
           IsGeneratorLengthValid(settings.radius) && settings.start >= 0 && settings.start <= 3;
}

// Gives null for settings out of range or with no part chosen, which AddGeneratedPath turns into
// false. Otherwise the caller owns the path.
PathObject* BuildPolygon(const PolygonSettings& settings) {
    if (!ArePolygonSettingsValid(settings) || !(settings.pieSlices || settings.spokes || settings.frame))
        return nullptr;
    const std::vector<Point> c = PolygonCorners(settings);
    const std::size_t n = c.size();
    auto* path = new PathObject();
    if (settings.pieSlices)
        for (std::size_t k = 0; k < n; ++k) {
            path->StartSubpath(0.0, 0.0);
            path->LineTo(c[k].x, c[k].y);
            // The remainder leads the last slice back to the first corner: with 5 corners, k = 4
            // ends at c[0].
            path->LineTo(c[(k + 1) % n].x, c[(k + 1) % n].y);
            path->ClosePath();
        }
    if (settings.spokes)
        for (std::size_t k = 0; k < n; ++k) {
            path->StartSubpath(0.0, 0.0);
            path->LineTo(c[k].x, c[k].y);
        }
    if (settings.frame) {
        path->StartSubpath(c[0].x, c[0].y);
        for (std::size_t k = 1; k < n; ++k)
            path->LineTo(c[k].x, c[k].y);
        path->ClosePath();
    }
    return path;
}

// Refuses bad values instead of clamping them, unlike GenerateCircle. Settings with no part chosen
// pass this check and are remembered, though BuildPolygon then gives null and the result is false.
bool GeneratePolygon(Document& document, const PolygonSettings& entered) {
    if (!ArePolygonSettingsValid(entered))
        return false;
    RememberedPolygonSettings() = entered;
    return AddGeneratedPath(document, BuildPolygon(entered));
}

} // namespace velmar
