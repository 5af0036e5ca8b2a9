// The lower bound of the curve-fit error and its margins.
#include "geometry/ErrorLowerBound.h"

namespace velmar {

// The exact foot (FootOfPerpendicular's slope form) loses up to a few dozen roundings of the
// coordinate size, amplified by |k| = |dx/dy| of the chord; the margin allows more than ten times
// that. Nearly horizontal or vertical chords take the axis-parallel foot, off the true line by less
// than 1e-6, and are not placed along the chord: their foot counts as near.
ErrorLowerBound::ErrorLowerBound(const SampledCurve& curve, double size) : curve_(curve) {
    if (!(size >= 1e-30 && size <= 1e50))
        return;
    constexpr double roundoff = std::numeric_limits<double>::epsilon() / 2;
    const double rounding = roundoff * size + 1e-250;
    // Plain loops over local arrays without branches, so that they run two chords at a time.
    std::array<double, kChords + 1> x, y;
    for (int k = 0; k <= kChords; ++k) {
        x[k] = curve.Sample(k).x;
        y[k] = curve.Sample(k).y;
    }
    std::array<double, kChords> ux, uy, vx, vy, length2, inverse2, tolerance, margin;
    for (int c = 0; c < kChords; ++c) {
        ux[c] = x[c];
        uy[c] = y[c];
        vx[c] = x[c + 1] - x[c];
        vy[c] = y[c + 1] - y[c];
        length2[c] = vx[c] * vx[c] + vy[c] * vy[c];
        const double inverse = 1 / length2[c];
        inverse2[c] = length2[c] >= 1e-60 ? inverse : 0.0;
        const double ax = std::fabs(vx[c]);
        const double ay = std::fabs(vy[c]);
        const bool axisParallel = (ay < 1e-6) | (ax < 1e-6);
        const double sloped = rounding * (512 * (1 + ax / ay) + 128);
        margin[c] = axisParallel ? rounding * 640 + 2e-6 : sloped;
        tolerance[c] = axisParallel | (inverse2[c] == 0) ? kFar : (ax + ay) * margin[c] + 1e-300;
    }
    ux_ = ux;
    uy_ = uy;
    vx_ = vx;
    vy_ = vy;
    length2_ = length2;
    inverse2_ = inverse2;
    tolerance_ = tolerance;
    margin_ = margin;
    usable_ = true;
}

inline double ErrorLowerBound::LineSquared(int c, Point r) const {
    const double px = r.x - ux_[c];
    const double py = r.y - uy_[c];
    const double along = px * vx_[c] + py * vy_[c];
    const double across = px * vy_[c] - py * vx_[c];
    const bool mayBeInside = (along >= -tolerance_[c]) & (along <= length2_[c] + tolerance_[c]);
    return mayBeInside ? across * across * inverse2_[c] : kFar;
}

inline double ErrorLowerBound::PointBound(Point r, int first, int last) const {
    // The candidates of every nearest sample j in the span: sample j, the chords on either side
    // and, for j = 19, the end sample.
    double squared = kFar;
    for (int k = first; k <= last; ++k)
        squared = std::min(squared, SquaredDistance(r, curve_.Sample(k)));
    if (last + 1 == SampledCurve::kSamples)
        squared = std::min(squared, SquaredDistance(r, curve_.Sample(SampledCurve::kSamples)));
    double margin = 0.0;
    for (int c = first > 0 ? first - 1 : 0; c <= last; ++c) {
        squared = std::min(squared, LineSquared(c, r));
        margin = std::max(margin, margin_[c]);
    }
    return std::max(0.0, std::sqrt(squared) - margin);
}

bool ErrorLowerBound::Reaches(std::span<const BoundedPoint> points, double bound) const {
    const double slack = 1 - 8.0 * double(points.size() + 3) * std::numeric_limits<double>::epsilon();
    double total = 0.0;
    for (const auto& [r, first, last] : points) {
        total += PointBound(r, first, last);
        if (total * slack >= bound)
            return true;
    }
    return false;
}

} // namespace velmar
