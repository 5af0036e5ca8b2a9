// The pseudo-random sequence of the curve fitting: one state for the whole run, starting at 1.
// Every fit continues the sequence, so a fit's outcome depends on the fits made before it.
#pragma once

#include "core/Types.h"

namespace velmar {

class FitRandom {
public:
    // Back to the start-of-run state (tests).
    void Reset() { state_ = 1; }
    u32 State() const { return state_; }

    // state = state·214013 + 2531011 (mod 2^32); yields (state >> 16) & 32767.
    u32 Draw();
    // Draw() / 32767.0, in 0..1.
    double Unit();
    // Uniform in [-s, s]: -s + unit·2s.
    double Uniform(double s);

private:
    u32 state_ = 1;
};

// The one sequence both fitting routines draw from.
FitRandom& TheFitRandom();

} // namespace velmar
