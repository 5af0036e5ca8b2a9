// Circles and counter-clockwise arcs from Bézier quarters and one bisected remainder.
#include "generators/CircleGenerator.h"

#include "core/Angles.h"
#include "generators/AddGeneratedPath.h"

#include <cmath>

#include "core/Matrix.h"
#include "generators/GeneratorLimits.h"
#include "generators/LengthEntry.h"
#include "geometry/Bezier.h"
#include "geometry/PointMath.h"
#include "model/Document.h"
#include "model/PathObject.h"

namespace velmar {

namespace {

// The interval 0..1 halves with each step, so 100 steps go beyond what a double can resolve. A
// limit is needed because d may never come out as exactly 1.
constexpr int kBisectionSteps = 100;
// A sweep of exactly 90, 180 or 270 degrees leaves no remainder after its quarters; a remainder
// this small (rounding of end − start) would only give a segment that runs along the tangent and
// back, so it is left out.
constexpr double kNoRemainder = 1e-9;

Point UnitPoint(double degrees) {
    const double radians = degrees / kDegreesPerRadian;
    return {std::cos(radians), std::sin(radians)};
}

Point Scaled(Point p, double f) {
    return {p.x * f, p.y * f};
}

// The current point must be (r, 0). A sweep of 200 gives two quarters and ends at (-r, 0); the
// remaining 20 degrees are left to the caller.
void AppendQuarters(PathObject& path, double r, double sweep) {
    const double k = CircleKappa;
    if (sweep >= 90.0)
        path.CurveTo({r, k * r}, {k * r, r}, {0.0, r});
    if (sweep >= 180.0)
        path.CurveTo({-k * r, r}, {-r, k * r}, {-r, 0.0});
    if (sweep >= 270.0)
        path.CurveTo({-r, -k * r}, {-k * r, -r}, {0.0, -r});
}

void AppendFullCircle(PathObject& path, double r) {
    const double k = CircleKappa;
    path.StartSubpath(r, 0.0);
    AppendQuarters(path, r, 270.0);
    path.CurveTo({k * r, -r}, {r, -k * r}, {r, 0.0});
    path.ClosePath();
}

// Draws the arc from angle 0 and turns it into place at the end. From 350 to 100 the sweep is -250
// + 360 = 110: one quarter, an ArcSegment from 90 to 110, then a turn by 350. Equal angles must
// not come here, as their sweep would be 0.
void AppendArc(PathObject& path, double r, double start, double end, bool spokes) {
    double sweep = end - start;
    if (sweep < 0.0)
        sweep += 360.0;
    if (spokes) {
        path.MoveTo(0.0, 0.0);
        path.LineTo(r, 0.0);
    } else {
        path.MoveTo(r, 0.0);
    }
    AppendQuarters(path, r, sweep);
    const double lastQuarter = sweep >= 270.0 ? 270.0 : sweep >= 180.0 ? 180.0 : sweep >= 90.0 ? 90.0 : 0.0;
    if (sweep - lastQuarter > kNoRemainder)
        ArcSegment(path, r, lastQuarter, sweep);
    if (spokes)
        path.LineTo(0.0, 0.0);
    if (start != 0.0) {
        Matrix turn; // identity
        turn.Rotate(-start);
        // Transform turns the whole path, so the centre cross has to be added later to stay
        // upright.
        path.Transform(turn);
    }
}

void AppendCentreCross(PathObject& path) {
    path.StartSubpath(-1.0, 0.0);
    path.LineTo(1.0, 0.0);
    path.ClosePath();
    path.StartSubpath(0.0, 1.0);
    path.LineTo(0.0, -1.0);
    path.ClosePath();
}

} // namespace

CircleSettings& RememberedCircleSettings() {
    static CircleSettings settings;
    return settings;
}

double NormaliseAngle(double degrees) {
    if (!std::isfinite(degrees))
        return 0.0;
    degrees = std::fmod(degrees, 360.0); // whole turns at once, so a huge entry cannot loop long
    // fmod keeps the sign: -450 arrives here as -90 and becomes 270.
    while (degrees < 0.0)
        degrees += 360.0;
    // A tiny negative such as -1e-20 plus 360 rounds to exactly 360, which this brings back to 0.
    while (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

void ArcSegment(PathObject& path, double r, double a0, double a1) {
    const Point p0 = UnitPoint(a0);
    const Point p3 = UnitPoint(a1);
    // Each end point plus one unit along its tangent: for a0 = 0, p0 is (1, 0) and t0 is (1, 1).
    // The control points slide from p0 towards t0 and from p3 towards t1, which keeps the curve
    // tangent to the circle at both ends.
    const Point t0 = Scaled(UnitPoint(a0 + 45.0), std::sqrt(2.0));
    const Point t1 = Scaled(UnitPoint(a1 - 45.0), std::sqrt(2.0));
    double low = 0.0;
    double high = 1.0;
    Point c1 = p0;
    Point c2 = p3;
    for (int step = 0; step < kBisectionSteps; ++step) {
        const double t = low + (high - low) / 2.0;
        c1 = Lerp(p0, t0, t);
        c2 = Lerp(p3, t1, t);
        const Point mid = BezierPoint(p0, c1, c2, p3, 0.5);
        const double d = std::hypot(mid.x, mid.y);
        // A midpoint inside the circle needs longer handles. For a 45 degree arc, t = 0.5 lies too
        // far out, 0.25 too far in, and t settles near 0.2652.
        if (d < 1.0)
            low = t;
        else if (d > 1.0)
            high = t;
        else
            break;
    }
    path.CurveTo(Scaled(c1, r), Scaled(c2, r), Scaled(p3, r));
}

CircleSettings NormaliseCircleSettings(CircleSettings settings) {
    settings.radius = ClampGeneratorLength(settings.radius);
    settings.start = NormaliseAngle(settings.start);
    settings.end = NormaliseAngle(settings.end);
    return settings;
}

PathObject* BuildCircle(const CircleSettings& entered) {
    const CircleSettings settings = NormaliseCircleSettings(entered);
    const double r = settings.radius * PointsPerMillimetre;
    auto* path = new PathObject();
    // 0 and 360 are equal after normalising, so they give a full circle, for which spokes is
    // ignored.
    if (settings.start == settings.end)
        AppendFullCircle(*path, r);
    else
        AppendArc(*path, r, settings.start, settings.end, settings.spokes);
    if (settings.centre)
        AppendCentreCross(*path);
    return path;
}

bool GenerateCircle(Document& document, const CircleSettings& entered) {
    const CircleSettings settings = NormaliseCircleSettings(entered);
    RememberedCircleSettings() = settings;
    return AddGeneratedPath(document, BuildCircle(settings));
}

} // namespace velmar
