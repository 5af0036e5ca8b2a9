// The arithmetic of the error lower bound over vectors of kWidth lanes. Included by
// ErrorLowerBound.cpp once per instruction set, inside a namespace of its own and under that set's
// target, after everything it uses is included: the compiler then builds the vector operations for
// the set itself. The including namespace supplies Vec and Bits (kWidth doubles and u64s), and
// Sqrt(Vec) and AtLeast(Vec, double) (the lane mask of v >= bound). Deliberately without include
// guard.

constexpr int kChunks = ErrorLowerBound::kLanes / kWidth;
constexpr double kFar = std::numeric_limits<double>::infinity();

using Tables = ErrorLowerBound::Tables;
using Chord = ErrorLowerBound::Chord;
using Lanes = ErrorLowerBound::Lanes;

[[gnu::always_inline]] inline Vec Splat(double value) {
    Vec v;
    for (int l = 0; l < kWidth; ++l)
        v[l] = value;
    return v;
}

[[gnu::always_inline]] inline Vec Load(const Lanes& lanes, int chunk) {
    Vec v;
    std::memcpy(&v, lanes.lane + chunk * kWidth, sizeof v);
    return v;
}

[[gnu::always_inline]] inline void Store(Lanes& lanes, int chunk, Vec v) {
    std::memcpy(lanes.lane + chunk * kWidth, &v, sizeof v);
}

// std::min and std::max per lane, including which operand wins on ties and NaN.
[[gnu::always_inline]] inline Vec Min(Vec a, Vec b) {
    return b < a ? b : a;
}
[[gnu::always_inline]] inline Vec Max(Vec a, Vec b) {
    return a < b ? b : a;
}

[[gnu::always_inline]] inline Vec Abs(Vec v) {
    return (Vec)((Bits)v & 0x7fffffffffffffffu);
}

// Above a / b for positive normal numbers, from their exponents alone: below 2^(ea - eb + 1).
[[gnu::always_inline]] inline Vec RatioBound(Vec a, Vec b) {
    return (Vec)((((Bits)a >> 52) - ((Bits)b >> 52) + 1024) << 52);
}

// Squared distance of r from the line of the chord where its foot may lie inside the chord
// (within the tolerance of the exact foot's rounding), infinity where it surely lies outside;
// (px, py) = r - the chord's start sample, or its end sample with the along test from the end.
[[gnu::always_inline]] inline Vec LineSquared(const Chord& chord, Vec px, Vec py, const Lanes& alongFrom,
                                              const Lanes& alongTo, int chunk) {
    const Vec vx = Load(chord.vx, chunk);
    const Vec vy = Load(chord.vy, chunk);
    const Vec along = px * vx + py * vy;
    const Vec across = px * vy - py * vx;
    const auto mayBeInside = (along >= Load(alongFrom, chunk)) & (along <= Load(alongTo, chunk));
    return mayBeInside ? across * across * Load(chord.inverse2, chunk) : Splat(kFar);
}

// Never above the distance the exact measure gives r when its nearest sample lies in first..last;
// 0 at least. The candidates of every nearest sample j in the span: sample j, the chords on either
// side and, for j = 19, the end sample. (No value is NaN, so the order of the minima is free; the
// differences r - sample are those of the exact measure negated, with the same squares. The chord
// before the span is measured from its end, the first sample of the span: that rounds differently
// by a few units of the coordinate size, far inside the margin and the tolerance.)
[[gnu::always_inline]] inline Vec PointBound(const Tables& t, const BoundedPoint& point, int chunk) {
    const Vec rx = Splat(point.r.x);
    const Vec ry = Splat(point.r.y);
    Vec squared = Splat(kFar);
    Vec margin = Splat(0.0);
    const Vec firstX = rx - Load(t.x[point.first], chunk);
    const Vec firstY = ry - Load(t.y[point.first], chunk);
    if (point.first > 0) {
        const Chord& before = t.chords[point.first - 1];
        squared = LineSquared(before, firstX, firstY, before.endFrom, before.endTo, chunk);
        margin = Load(before.margin, chunk);
    }
    // Each sample of the span with the chord that starts at it.
    for (int k = point.first; k <= point.last; ++k) {
        const Vec px = k == point.first ? firstX : rx - Load(t.x[k], chunk);
        const Vec py = k == point.first ? firstY : ry - Load(t.y[k], chunk);
        const Chord& chord = t.chords[k];
        squared = Min(Min(squared, px * px + py * py),
                      LineSquared(chord, px, py, chord.alongFrom, chord.alongTo, chunk));
        margin = Max(margin, Load(chord.margin, chunk));
    }
    if (point.last + 1 == SampledCurve::kSamples) {
        const Vec px = rx - Load(t.x[SampledCurve::kSamples], chunk);
        const Vec py = ry - Load(t.y[SampledCurve::kSamples], chunk);
        squared = Min(squared, px * px + py * py);
    }
    return Max(Splat(0.0), Sqrt(squared) - margin);
}

// The exact foot (FootOfPerpendicular's slope form) loses up to a few dozen roundings of the
// coordinate size, amplified by |k| = |dx/dy| of the chord; the margin allows more than ten times
// that. Nearly horizontal or vertical chords take the axis-parallel foot, off the true line by less
// than 1e-6, and are not placed along the chord: their foot counts as near.
inline void BuildChunk(Tables& t, std::span<const BezierSegment, ErrorLowerBound::kLanes> curves,
                       std::span<const double, ErrorLowerBound::kLanes> sizes, int chunk) {
    Vec p0x, p0y, p1x, p1y, p2x, p2y, p3x, p3y, size;
    for (int l = 0; l < kWidth; ++l) {
        const BezierSegment& c = curves[chunk * kWidth + l];
        p0x[l] = c.p0.x;
        p0y[l] = c.p0.y;
        p1x[l] = c.p1.x;
        p1y[l] = c.p1.y;
        p2x[l] = c.p2.x;
        p2y[l] = c.p2.y;
        p3x[l] = c.p3.x;
        p3y[l] = c.p3.y;
        size[l] = sizes[chunk * kWidth + l];
    }
    constexpr double roundoff = std::numeric_limits<double>::epsilon() / 2;
    const Vec rounding = roundoff * size + 1e-250;
    // The samples exactly as SampledCurve computes them.
    const auto& weights = SampledCurve::Weights();
    Store(t.x[0], chunk, p0x);
    Store(t.y[0], chunk, p0y);
    for (int k = 1; k < SampledCurve::kSamples; ++k) {
        const BezierWeights& w = weights[k];
        Store(t.x[k], chunk, w.w0 * p0x + w.w1 * p1x + w.w2 * p2x + w.w3 * p3x);
        Store(t.y[k], chunk, w.w0 * p0y + w.w1 * p1y + w.w2 * p2y + w.w3 * p3y);
    }
    Store(t.x[SampledCurve::kSamples], chunk, p3x);
    Store(t.y[SampledCurve::kSamples], chunk, p3y);

    for (int c = 0; c < SampledCurve::kSamples; ++c) {
        Chord& chord = t.chords[c];
        const Vec ux = Load(t.x[c], chunk);
        const Vec uy = Load(t.y[c], chunk);
        const Vec vx = Load(t.x[c + 1], chunk) - ux;
        const Vec vy = Load(t.y[c + 1], chunk) - uy;
        const Vec length2 = vx * vx + vy * vy;
        const Vec inverse2 = length2 >= 1e-60 ? 1 / length2 : Splat(0.0);
        const Vec ax = Abs(vx);
        const Vec ay = Abs(vy);
        // |vx|, |vy| >= 1e-6 and <= 4·size where the ratio counts, so its exponents stay in range.
        const auto axisParallel = (ay < 1e-6) | (ax < 1e-6);
        const Vec margin =
            axisParallel ? rounding * 640 + 2e-6 : rounding * (512 * (1 + RatioBound(ax, ay)) + 128);
        const Vec tolerance = (axisParallel | (inverse2 == 0)) ? Splat(kFar) : (ax + ay) * margin + 1e-300;
        Store(chord.vx, chunk, vx);
        Store(chord.vy, chunk, vy);
        Store(chord.inverse2, chunk, inverse2);
        Store(chord.alongFrom, chunk, -tolerance);
        Store(chord.alongTo, chunk, length2 + tolerance);
        Store(chord.endFrom, chunk, -length2 - tolerance);
        Store(chord.endTo, chunk, tolerance);
        Store(chord.margin, chunk, margin);
    }
}

inline void Build(Tables& t, std::span<const BezierSegment, ErrorLowerBound::kLanes> curves,
                  std::span<const double, ErrorLowerBound::kLanes> sizes) {
    for (int chunk = 0; chunk < kChunks; ++chunk)
        BuildChunk(t, curves, sizes, chunk);
}

// The bounds only grow point by point, so a lane that reaches bound on some prefix of the points
// reaches it on all of them: the walk stops once every lane asked for has, looking every few
// points.
inline u32 Reaching(const Tables& t, std::span<const BoundedPoint> points, double bound, u32 lanes) {
    constexpr std::size_t kLook = 4;
    const double slack = 1 - 8.0 * double(points.size() + 3) * std::numeric_limits<double>::epsilon();
    Vec total[kChunks];
    for (Vec& chunkTotal : total)
        chunkTotal = Splat(0.0);
    u32 reached = 0;
    for (std::size_t i = 0; i < points.size() && (reached & lanes) != lanes;) {
        for (const std::size_t stop = std::min(points.size(), i + kLook); i < stop; ++i) {
            for (int chunk = 0; chunk < kChunks; ++chunk)
                total[chunk] += PointBound(t, points[i], chunk);
        }
        for (int chunk = 0; chunk < kChunks; ++chunk)
            reached |= AtLeast(total[chunk] * slack, bound) << (chunk * kWidth);
    }
    return reached & lanes;
}
