// The lower bound of the curve-fit error and its margins, eight curves at once in vector lanes.
#include "geometry/ErrorLowerBound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// Tests eight candidate curves together, so that a curve search can drop those whose error is
// bound to reach the best one so far. The same lane code is included once per instruction set,
// each time in its own namespace after that set's vector types, Sqrt and AtLeast. The constructor
// settles on a set, marks the usable lanes and fills the tables; Reaching then runs the code of
// that same set on them.
#define VELMAR_WIDE_LANES 1 // AVX2 and AVX-512 forms, chosen at run time
#endif
#if defined(__SSE2__)
#include <immintrin.h>
#endif

// Every lane must round as the plain scalar arithmetic does: no fused multiply-add, which the
// wider instruction sets would otherwise be free to use.
#if defined(__clang__)
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
// The lane vectors never cross a call between differently built code.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace velmar {
namespace {

namespace plain {
#if defined(__SSE2__)
constexpr int kWidth = 2;
using Vec = double __attribute__((vector_size(16)));
using Bits = u64 __attribute__((vector_size(16)));
[[gnu::always_inline]] inline Vec Sqrt(Vec v) {
    return (Vec)_mm_sqrt_pd((__m128d)v);
}
[[gnu::always_inline]] inline u32 AtLeast(Vec v, double bound) {
    // Lane i lands in bit i, so {3, 1} against 2 gives mask 1. The comparison is false for NaN,
    // which leaves that bit clear.
    return static_cast<u32>(_mm_movemask_pd(_mm_cmpge_pd((__m128d)v, _mm_set1_pd(bound))));
}
#else
constexpr int kWidth = 1;
using Vec = double __attribute__((vector_size(8)));
using Bits = u64 __attribute__((vector_size(8)));
[[gnu::always_inline]] inline Vec Sqrt(Vec v) {
    v[0] = std::sqrt(v[0]);
    return v;
}
[[gnu::always_inline]] inline u32 AtLeast(Vec v, double bound) {
    // The bool becomes 0 or 1, the same mask form as in the wider variants.
    return v[0] >= bound;
}
#endif
#include "geometry/ErrorLowerBoundLanes.h"
} // namespace plain

#if defined(VELMAR_WIDE_LANES)
#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
constexpr int kWidth = 4;
using Vec = double __attribute__((vector_size(32)));
using Bits = u64 __attribute__((vector_size(32)));
[[gnu::always_inline]] inline Vec Sqrt(Vec v) {
    return (Vec)_mm256_sqrt_pd((__m256d)v);
}
[[gnu::always_inline]] inline u32 AtLeast(Vec v, double bound) {
    // The ordered predicate is false for NaN, in line with the SSE2 form.
    return static_cast<u32>(_mm256_movemask_pd(_mm256_cmp_pd((__m256d)v, _mm256_set1_pd(bound), _CMP_GE_OQ)));
}
#include "geometry/ErrorLowerBoundLanes.h"
} // namespace avx2
#pragma GCC pop_options

#pragma GCC push_options
#pragma GCC target("avx512f")
namespace avx512 {
constexpr int kWidth = 8;
using Vec = double __attribute__((vector_size(64)));
using Bits = u64 __attribute__((vector_size(64)));
[[gnu::always_inline]] inline Vec Sqrt(Vec v) {
    // Mask 0xff keeps all eight lanes; a cleared bit would zero its lane.
    return (Vec)_mm512_maskz_sqrt_pd(0xff, (__m512d)v);
}
[[gnu::always_inline]] inline u32 AtLeast(Vec v, double bound) {
    // This comparison yields the bit mask directly, so no movemask step is needed.
    return _mm512_cmp_pd_mask((__m512d)v, _mm512_set1_pd(bound), _CMP_GE_OQ);
}
#include "geometry/ErrorLowerBoundLanes.h"
} // namespace avx512
#pragma GCC pop_options
#endif

} // namespace

bool ErrorLowerBound::Available(InstructionSet set) {
#if defined(VELMAR_WIDE_LANES)
    // The processor is asked once and the answer kept. The init call makes the query valid even
    // during static initialisation.
    static const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    static const bool avx512 = (__builtin_cpu_init(), __builtin_cpu_supports("avx512f"));
    return set == InstructionSet::Plain || (set == InstructionSet::Avx2 && avx2) ||
           (set == InstructionSet::Avx512 && avx512);
#else
    return set == InstructionSet::Plain;
#endif
}

ErrorLowerBound::InstructionSet ErrorLowerBound::Fastest() {
    static const InstructionSet fastest = Available(InstructionSet::Avx512) ? InstructionSet::Avx512
                                          : Available(InstructionSet::Avx2) ? InstructionSet::Avx2
                                                                            : InstructionSet::Plain;
    return fastest;
}

// A set the processor lacks is replaced by Plain before any lane code runs, so set_ always names
// one that can be executed.
ErrorLowerBound::ErrorLowerBound(std::span<const BezierSegment, kLanes> curves,
                                 std::span<const double, kLanes> sizes, InstructionSet set)
    : set_(Available(set) ? set : InstructionSet::Plain) {
    for (int l = 0; l < kLanes; ++l)
        usable_ |= u32(sizes[l] >= 1e-30 && sizes[l] <= 1e50) << l;
    switch (set_) {
#if defined(VELMAR_WIDE_LANES)
    case InstructionSet::Avx512:
        avx512::Build(tables_, curves, sizes);
        break;
    case InstructionSet::Avx2:
        avx2::Build(tables_, curves, sizes);
        break;
#endif
    default:
        plain::Build(tables_, curves, sizes);
        break;
    }
}

u32 ErrorLowerBound::Reaching(std::span<const BoundedPoint> points, double bound, u32 lanes) const {
    // A clear bit in the result means only that nothing was proved, so dropping unusable lanes
    // here costs time but no correct candidate.
    lanes &= usable_;
    if (lanes == 0)
        return 0;
    // Must follow the same choice as the constructor, since the tables were filled by that set's
    // Build.
    switch (set_) {
#if defined(VELMAR_WIDE_LANES)
    case InstructionSet::Avx512:
        return avx512::Reaching(tables_, points, bound, lanes);
    case InstructionSet::Avx2:
        return avx2::Reaching(tables_, points, bound, lanes);
#endif
    default:
        return plain::Reaching(tables_, points, bound, lanes);
    }
}

} // namespace velmar
