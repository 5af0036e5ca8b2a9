// Spirals fitted quarter turn by quarter turn.
#include "generators/SpiralGenerator.h"

#include "core/Angles.h"
#include "generators/AddGeneratedPath.h"

#include <algorithm>
#include <cmath>

#include "generators/GeneratorLimits.h"
#include "generators/LengthEntry.h"
#include "geometry/CurveFit.h"
#include "model/Document.h"
#include "model/PathObject.h"

namespace velmar {

namespace {

// Approximates a spiral by one cubic segment per quarter turn. GenerateSpiral prepares the entry,
// remembers it and hands BuildSpiral's path to the document. BuildSpiral samples the curve through
// ArchimedeanPoint or LogarithmicPoint and lets FitBezierWithTangents find the handle lengths for
// each quarter.
constexpr double kSmallestGrowth = 1.0;
constexpr double kLargestGrowth = 1000.0;
constexpr double kSmallestLogFactor = 1.01;
constexpr int kFitIterations = 100;

Point OnSpiral(double degrees, double radius) {
    const double radians = degrees / kDegreesPerRadian;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

double Length(Point p) {
    return std::hypot(p.x, p.y);
}

Point Minus(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

} // namespace

SpiralSettings& RememberedSpiralSettings() {
    static SpiralSettings settings;
    return settings;
}

Point ArchimedeanPoint(double degrees, double growthPoints) {
    return OnSpiral(degrees, degrees / 360.0 * growthPoints);
}

Point LogarithmicPoint(double degrees, double factor) {
    const double f = std::fabs(factor);
    // The inner root and the factor f in the exponent cancel, leaving f to the power degrees /
    // 360: factor 2 at 720° gives radius 4.
    return OnSpiral(degrees, std::pow(std::pow(f, 1.0 / f), f * degrees / 360.0));
}

SpiralSettings NormaliseSpiralSettings(SpiralSettings settings) {
    settings.maxRadius = ClampGeneratorLength(settings.maxRadius);
    // The negated test sends NaN to the smallest growth as well.
    settings.growth =
        !(settings.growth >= kSmallestGrowth) ? kSmallestGrowth : std::min(settings.growth, kLargestGrowth);
    // Any unknown mode value becomes Archimedean.
    settings.mode = settings.mode == SpiralLogarithmic ? SpiralLogarithmic : SpiralArchimedean;
    return settings;
}

String SpiralGrowthText(const SpiralSettings& settings) {
    String text =
        settings.mode == SpiralArchimedean ? FormatLength(settings.growth) : FormatNumberG(settings.growth);
    text.ReplaceChar('.', ',');
    return text;
}

SpiralSettings PrepareSpiralSettings(const SpiralSettings& entered) {
    SpiralSettings settings = NormaliseSpiralSettings(entered);
    // With factor 1 the radius would stay at 1 point and never pass the maximum, so the loop in
    // BuildSpiral would not end.
    if (settings.mode == SpiralLogarithmic && settings.growth < kSmallestLogFactor)
        settings.growth = kSmallestLogFactor;
    return settings;
}

PathObject* BuildSpiral(const SpiralSettings& entered) {
    const SpiralSettings settings = PrepareSpiralSettings(entered);
    const double maxRadius = settings.maxRadius * PointsPerMillimetre;
    const bool logarithmic = settings.mode == SpiralLogarithmic;
    // Only the Archimedean growth is a length; the logarithmic factor has no unit and must not be
    // scaled.
    const double growth = logarithmic ? settings.growth : settings.growth * PointsPerMillimetre;
    const auto point = [&](double degrees) {
        return logarithmic ? LogarithmicPoint(degrees, growth) : ArchimedeanPoint(degrees, growth);
    };

    auto* path = new PathObject();
    path->SetFill(false);
    bool started = false;
    for (double a = 0.0;; a += 90.0) {
        const Point p = point(a);
        const Point q = point(a + 90.0);
        // For 12 mm and 10 mm per turn the quarters end at 2.5, 5, 7.5 and 10 mm; the next would
        // end at 12.5 mm, so four are drawn.
        if (started && Length(q) > maxRadius)
            break;
        const Point references[5] = {p, point(a + 20.0), point(a + 45.0), point(a + 70.0), q};
        // Tangents are short chords over 0.1°. Both point into the quarter, t1 backwards from q,
        // because the fit lays each handle from its own end point along its tangent.
        const Point t0 = Minus(point(a + 0.1), p);
        const Point t1 = Minus(point(a + 89.9), q);
        const BezierSegment fitted = FitBezierWithTangents(references, kFitIterations, t0, t1).curve;
        // One move-to is enough: the fit keeps its end points fixed, and each quarter starts at
        // the angle where the last one ended.
        if (!started) {
            started = true;
            path->MoveTo(fitted.p0);
        }
        path->CurveTo(fitted.p1, fitted.p2, fitted.p3);
    }
    return path;
}

bool GenerateSpiral(Document& document, const SpiralSettings& entered) {
    const SpiralSettings settings = PrepareSpiralSettings(entered);
    RememberedSpiralSettings() = settings;
    return AddGeneratedPath(document, BuildSpiral(settings));
}

} // namespace velmar
