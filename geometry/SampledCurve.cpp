// The sampled form of a cubic segment for the curve-fit error measure.
#include "geometry/SampledCurve.h"

#include <algorithm>
#include <cmath>

namespace velmar {

// Turns a cubic into samples and finds the one nearest a point. Construction fills the samples
// from a shared weight table, while the chords between them are left for later, except the boxless
// one in slot 0. A chord's slope constants stay unset when it is axis-parallel, where the foot is
// found without them.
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

SampledCurve::Chord SampledCurve::Chord::None() {
    Chord none;
    none.u = {};
    // The box is inverted, so no coordinate passes both of its limits; horizontal keeps the foot
    // computation away from the zero mPlusK.
    none.minX = none.minY = kOutside;
    none.maxX = none.maxY = -kOutside;
    none.horizontal = true;
    none.vertical = false;
    none.m = none.k = none.mPlusK = 0;
    return none;
}

const std::array<BezierWeights, SampledCurve::kSamples>& SampledCurve::Weights() {
    static const auto weights = [] {
        std::array<BezierWeights, SampledCurve::kSamples> table{};
        for (int k = 1; k < SampledCurve::kSamples; ++k)
            table[k] = WeightsAt(k / double(SampledCurve::kSamples));
        return table;
    }();
    return weights;
}

SampledCurve::SampledCurve(const BezierSegment& curve) {
    const auto& weights = Weights();
    samples_[0] = curve.p0;
    for (int k = 1; k < kSamples; ++k)
        samples_[k] = BezierPoint(curve.p0, curve.p1, curve.p2, curve.p3, weights[k]);
    samples_[kSamples] = curve.p3;
    // builtChords_ starts with bit 0 set, so ChordAt(0) returns this entry instead of reading a
    // sample before the first.
    chords_[0] = Chord::None();
}

int SampledCurve::NearestSample(Point r) const {
    int nearest = 0;
    double best = velmar::SquaredDistance(r, samples_[0]);
    for (int k = 1; k < kSamples; ++k) {
        const double candidate = velmar::SquaredDistance(r, samples_[k]);
        // Ties keep the lower index: squared distances 4, 1, 1 yield sample 1.
        if (NearerThan(candidate, best)) {
            best = candidate;
            nearest = k;
        }
    }
    return nearest;
}

} // namespace velmar
