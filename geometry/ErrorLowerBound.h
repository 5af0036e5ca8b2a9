// A cheap lower bound of the curve-fit error of sampled curves, per reference point: distances
// from the chord lines by cross products instead of the divisions of the exact foot. Internal to
// the curve fitting, which measures exactly only the trials this bound cannot reject; it bounds
// eight trial curves at once, one per vector lane.
#pragma once

#include "core/Point.h"
#include "core/Types.h"
#include "geometry/SampledCurve.h"

#include <array>
#include <span>

namespace velmar {

// A reference point with the span of samples that may be its nearest on the curve measured.
struct BoundedPoint {
    Point r;
    int first, last;
};

class ErrorLowerBound {
public:
    static constexpr int kLanes = 8;
    static constexpr u32 kAllLanes = (1u << kLanes) - 1;

    // The vector instructions the lanes are computed with. Every set gives the same bounds to the
    // last bit: each lane does the same scalar operations in the same order, none of them fused.
    enum class InstructionSet { Plain, Avx2, Avx512 };
    static bool Available(InstructionSet set);
    static InstructionSet Fastest();

    // Samples each curve as SampledCurve does. sizes[l] bounds the absolute coordinates of the
    // reference points and the control points of curves[l]; it scales the margin that covers the
    // rounding of the exact measure.
    ErrorLowerBound(std::span<const BezierSegment, kLanes> curves, std::span<const double, kLanes> sizes,
                    InstructionSet set = Fastest());

    // The lanes whose coordinates are neither so large nor so small that the margin is not known
    // to hold; the others are never reported as reaching.
    u32 Usable() const { return usable_; }

    // The lanes among `lanes` whose exact error sum over the points (in any order) surely reaches
    // bound: their bounds summed, given a slack for the rounding of this sum and of the exact one.
    u32 Reaching(std::span<const BoundedPoint> points, double bound, u32 lanes) const;

    // The lane tables the bound is computed from, one value per lane (internal to the kernels).
    struct alignas(64) Lanes {
        double lane[kLanes];
    };
    // The line of one chord from its start sample, with what the exact measure may lie below
    // its bound.
    struct Chord {
        Lanes vx, vy;   // direction
        Lanes inverse2; // of the squared length
        // The along-chord test passes from -tolerance to length² + tolerance, where the tolerance
        // allows for the exact foot's rounding.
        Lanes alongFrom, alongTo;
        Lanes endFrom, endTo; // the same test measured from the end sample

        Lanes margin;
    };
    struct Tables {
        std::array<Lanes, SampledCurve::kSamples + 1> x, y; // the samples
        std::array<Chord, SampledCurve::kSamples> chords;   // chords[c] runs from sample c to c + 1
    };

private:
    Tables tables_;
    u32 usable_ = 0;
    InstructionSet set_;
};

} // namespace velmar
