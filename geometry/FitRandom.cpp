// The pseudo-random sequence of the curve fitting.
#include "geometry/FitRandom.h"

namespace velmar {

u32 FitRandom::Draw() {
    state_ = state_ * 214013u + 2531011u;
    return (state_ >> 16) & 32767u;
}

double FitRandom::Unit() {
    return Draw() / 32767.0;
}

double FitRandom::Uniform(double s) {
    return -s + Unit() * (2 * s);
}

FitRandom& TheFitRandom() {
    static FitRandom random;
    return random;
}

} // namespace velmar
