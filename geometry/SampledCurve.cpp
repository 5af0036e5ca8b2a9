// The sampled form of a cubic segment for the curve-fit error measure.
#include "geometry/SampledCurve.h"

#include <algorithm>
#include <cmath>

namespace velmar {

bool NearerThan(double candidate, double best) {
    if (!(candidate < best))
        return false;
    return candidate < best * 0.999999999999999 || std::sqrt(candidate) < std::sqrt(best);
}

SampledCurve::Chord::Chord(Point from, Point to)
    : u(from), minX(std::min(from.x, to.x)), maxX(std::max(from.x, to.x)), minY(std::min(from.y, to.y)),
      maxY(std::max(from.y, to.y)), horizontal(std::fabs(from.y - to.y) < 1e-6),
      vertical(!horizontal && std::fabs(from.x - to.x) < 1e-6) {
    if (!horizontal && !vertical) {
        m = (to.y - from.y) / (to.x - from.x);
        k = 1 / m;
        mPlusK = m + k;
    }
}

double SampledCurve::Box::SquaredDistance(Point r) const {
    const double dx = std::max(std::max(minX - r.x, 0.0), r.x - maxX);
    const double dy = std::max(std::max(minY - r.y, 0.0), r.y - maxY);
    return dx * dx + dy * dy;
}

namespace {

const std::array<BezierWeights, SampledCurve::kSamples>& SampleWeights() {
    static const auto weights = [] {
        std::array<BezierWeights, SampledCurve::kSamples> table{};
        for (int k = 1; k < SampledCurve::kSamples; ++k)
            table[k] = WeightsAt(k / double(SampledCurve::kSamples));
        return table;
    }();
    return weights;
}

} // namespace

SampledCurve::SampledCurve(const BezierSegment& curve) {
    const auto& weights = SampleWeights();
    samples_[0] = curve.p0;
    for (int k = 1; k < kSamples; ++k)
        samples_[k] = BezierPoint(curve.p0, curve.p1, curve.p2, curve.p3, weights[k]);
    samples_[kSamples] = curve.p3;
    chords_[0].horizontal = true;
    chords_[0].minX = kOutside;
    chords_[0].maxX = -kOutside;
    for (int k = 0; k < kSamples; ++k)
        chords_[k + 1] = Chord(samples_[k], samples_[k + 1]);
    for (int g = 0; g < kGroups; ++g) {
        const Point first = samples_[g * kGroupSize];
        Box box{first.x, first.x, first.y, first.y};
        for (int k = g * kGroupSize + 1; k < (g + 1) * kGroupSize; ++k) {
            box.minX = std::min(box.minX, samples_[k].x);
            box.maxX = std::max(box.maxX, samples_[k].x);
            box.minY = std::min(box.minY, samples_[k].y);
            box.maxY = std::max(box.maxY, samples_[k].y);
        }
        groups_[g] = box;
    }
}

int SampledCurve::NearestSample(Point r, int guess) const {
    // A group whose box lies farther than the guess, by a margin far above rounding, holds no
    // sample as near as the nearest one, so leaving it out does not change the scan's outcome.
    const double limit = velmar::SquaredDistance(r, samples_[guess]) * (1 + 1e-12);
    int nearest = -1;
    double best = 0.0;
    for (int g = 0; g < kGroups; ++g) {
        if (groups_[g].SquaredDistance(r) > limit)
            continue;
        for (int k = g * kGroupSize; k < (g + 1) * kGroupSize; ++k) {
            const double candidate = velmar::SquaredDistance(r, samples_[k]);
            if (nearest < 0 || NearerThan(candidate, best)) {
                best = candidate;
                nearest = k;
            }
        }
    }
    return nearest;
}

} // namespace velmar
