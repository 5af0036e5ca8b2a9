// Bulges and B-splines. Splines are split into Bézier pieces by inserting every inner knot until
// it has the multiplicity of the degree (Boehm's knot insertion).
#include "import/DxfCurves.h"

#include "geometry/CurveFit.h"
#include "import/ArcSegments.h"
#include "model/PathObject.h"

#include <algorithm>
#include <cmath>

namespace velmar {

namespace {

// Appends bulged polyline segments and B-splines to a PathObject. AppendBulge turns a segment into
// a circular arc through AppendEllipseArc. AppendSpline checks the numbers first and then takes
// one of three ways: exact Bézier pieces, a sampled fit for each knot span, or handles laid
// through the fit points. The helpers behind it index knots and control points unchecked and rely
// on the conditions tested there.
Point Lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

bool IsFinite(Point p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// A Bézier piece of degree 1 to 3 as a cubic (raised exactly).
void AppendPiece(PathObject& path, const std::vector<Point>& q) {
    if (q.size() == 2) {
        path.LineTo(q[1]);
    } else if (q.size() == 3) {
        // Raising a quadratic puts each handle two thirds of the way to its middle point: (0,0),
        // (3,3), (6,0) gives the handles (2,2) and (4,2).
        path.CurveTo(Lerp(q[0], q[1], 2.0 / 3.0), Lerp(q[2], q[1], 2.0 / 3.0), q[2]);
    } else {
        path.CurveTo(q[1], q[2], q[3]);
    }
}

bool IsClamped(const DxfSpline& s) {
    const std::size_t p = s.degree, n = s.control.size(), m = s.knots.size();
    if (n < p + 1 || m != n + p + 1)
        return false;
    // The first p+1 knots must be equal, and so must the last p+1, as in 0 0 0 0 1 1 1 1 for a
    // cubic with four control points. Only then does the curve start and end on its outer control
    // points.
    for (std::size_t i = 1; i <= p; ++i) {
        if (s.knots[i] != s.knots[0] || s.knots[m - 1 - i] != s.knots[m - 1])
            return false;
    }
    for (std::size_t i = 1; i < m; ++i) {
        // Negated so that a NaN fails the test too.
        if (!(s.knots[i] >= s.knots[i - 1]))
            return false;
    }
    return s.knots[m - 1] > s.knots[0];
}

bool IsRational(const DxfSpline& s) {
    return std::any_of(s.weights.begin(), s.weights.end(), [](double w) { return w != 1.0; });
}

// The Bézier pieces of a clamped, non-rational spline (the NURBS Book's curve decomposition).
void AppendBezierPieces(PathObject& path, const DxfSpline& s) {
    const std::size_t p = s.degree, m = s.knots.size() - 1;
    const std::vector<double>& u = s.knots;
    std::vector<Point> q(s.control.begin(), s.control.begin() + static_cast<long>(p) + 1), next(p + 1);
    std::vector<double> alpha(p + 1);
    path.MoveTo(q[0]);
    // a and b index the knots at the two ends of the current span; q holds that span's control
    // points.
    std::size_t a = p, b = p + 1;
    while (b < m) {
        const std::size_t i = b;
        while (b < m && u[b + 1] == u[b])
            ++b;
        // b now stands on the last of the equal knots. A knot repeated p times or more already
        // separates two pieces and needs no insertion.
        const std::size_t mult = b - i + 1;
        if (mult < p) {
            const double numer = u[b] - u[a];
            for (std::size_t j = p; j > mult; --j)
                alpha[j - mult - 1] = numer / (u[a + j] - u[a]);
            const std::size_t r = p - mult;
            for (std::size_t j = 1; j <= r; ++j) {
                const std::size_t save = r - j, start = mult + j;
                // Runs downwards, so q[k - 1] still holds the value of the round before.
                for (std::size_t k = p; k >= start; --k)
                    q[k] = Lerp(q[k - 1], q[k], alpha[k - start]);
                // The last point of each round also belongs to the next piece, whose front is
                // filled backwards, from r - 1 down to 0.
                next[save] = q[p];
            }
        }
        AppendPiece(path, q);
        if (b < m) {
            // The rest of the next piece comes straight from the control points: for a cubic and a
            // simple knot, insertion gave next[0] and next[1], and this adds next[2] and next[3].
            // min keeps the unsigned start from wrapping when a knot repeats more than p times.
            for (std::size_t k = p - std::min(mult, p); k <= p; ++k)
                next[k] = s.control[b - p + k];
            q = next;
            a = b;
            ++b;
        }
    }
}

// The point of the spline at t (de Boor, rational when weights are given).
Point SplinePoint(const DxfSpline& s, double t) {
    const std::size_t p = s.degree, n = s.control.size();
    std::size_t k = p;
    // Stops at n - 1, so the end parameter falls into the last span and not behind it.
    while (k + 1 < n && s.knots[k + 1] <= t)
        ++k;
    struct H {
        double x, y, w;
    };
    std::vector<H> d(p + 1);
    for (std::size_t j = 0; j <= p; ++j) {
        const Point c = s.control[k - p + j];
        const double w = s.weights.size() == n ? s.weights[k - p + j] : 1.0;
        // Points are carried multiplied by their weight and divided by the blended weight at the
        // end.
        d[j] = {c.x * w, c.y * w, w};
    }
    for (std::size_t r = 1; r <= p; ++r) {
        for (std::size_t j = p; j >= r; --j) {
            const double left = s.knots[j + k - p], right = s.knots[j + 1 + k - r];
            // Repeated knots leave an interval without length; alpha 0 avoids the division by
            // zero.
            const double alpha = right > left ? (t - left) / (right - left) : 0;
            d[j] = {d[j - 1].x + (d[j].x - d[j - 1].x) * alpha, d[j - 1].y + (d[j].y - d[j - 1].y) * alpha,
                    d[j - 1].w + (d[j].w - d[j - 1].w) * alpha};
        }
    }
    const double w = d[p].w != 0 ? d[p].w : 1;
    return {d[p].x / w, d[p].y / w};
}

// Any other spline with control points: sampled in every knot span, each span fitted.
void AppendSampled(PathObject& path, const DxfSpline& s) {
    const std::size_t p = s.degree, n = s.control.size();
    // The curve is defined only between these two knots; outside them fewer than p + 1 control
    // points take part.
    const double start = s.knots[p], end = s.knots[n];
    path.MoveTo(SplinePoint(s, start));
    for (std::size_t k = p; k < n; ++k) {
        const double t0 = std::max(s.knots[k], start), t1 = std::min(s.knots[k + 1], end);
        // Repeated knots give empty spans.
        if (!(t1 > t0))
            continue;
        std::vector<Point> reference;
        for (int i = 0; i <= 16; ++i)
            reference.push_back(SplinePoint(s, t0 + (t1 - t0) * i / 16));
        const BezierFit fit = FitBezier(reference);
        // Ends on the sampled point, which is also where the next span's samples start.
        path.CurveTo(fit.curve.p1, fit.curve.p2, reference.back());
    }
}

// Through the fit points, each piece's handles along the chord of its neighbours.
void AppendThroughFitPoints(PathObject& path, const std::vector<Point>& fit) {
    path.MoveTo(fit[0]);
    const std::size_t n = fit.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Point a = fit[i], b = fit[i + 1];
        // At the two ends the missing neighbour is replaced by the end point itself. For (0,0),
        // (6,0), (6,6) the first piece gets the handles (1,0) and (5,-1).
        const Point before = i > 0 ? fit[i - 1] : a, after = i + 2 < n ? fit[i + 2] : b;
        path.CurveTo({a.x + (b.x - before.x) / 6, a.y + (b.y - before.y) / 6},
                     {b.x - (after.x - a.x) / 6, b.y - (after.y - a.y) / 6}, b);
    }
}

} // namespace

void AppendBulge(PathObject& path, Point a, Point b, double bulge) {
    const double dx = b.x - a.x, dy = b.y - a.y, chord = std::hypot(dx, dy);
    if (bulge == 0 || !std::isfinite(bulge) || chord == 0) {
        path.LineTo(b);
        return;
    }
    // A bulge of 1 gives a half circle with its centre in the chord's middle; about 0.414 gives 90
    // degrees and a centre half a chord away from it.
    const double sweep = 4 * std::atan(bulge);
    // From the chord's middle to the centre, to the left of a→b for a counter-clockwise arc.
    const double h = chord / 2 / std::tan(sweep / 2);
    const Point centre{(a.x + b.x) / 2 - dy / chord * h, (a.y + b.y) / 2 + dx / chord * h};
    const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
    const u32 first = path.CountNodes();
    AppendEllipseArc(path, centre, radius, radius, 0, std::atan2(a.y - centre.y, a.x - centre.x), sweep);
    // Puts the end exactly on b, free of the rounding in the angles.
    if (path.CountNodes() > first)
        path.SetNode(path.CountNodes() - 1, b);
}

bool AppendSpline(PathObject& path, const DxfSpline& spline) {
    const bool pointsFinite =
        std::all_of(spline.control.begin(), spline.control.end(), IsFinite) &&
        std::all_of(spline.fit.begin(), spline.fit.end(), IsFinite) &&
        std::all_of(spline.knots.begin(), spline.knots.end(), [](double k) { return std::isfinite(k); });
    if (!pointsFinite || spline.degree < 1 || spline.degree > 10)
        return false;
    // The sizes are tested before any knot is indexed. Finite knots were checked above, since
    // sorting order means nothing with a NaN among them.
    const bool knotsFit = spline.control.size() > spline.degree &&
                          spline.knots.size() == spline.control.size() + spline.degree + 1 &&
                          std::is_sorted(spline.knots.begin(), spline.knots.end()) &&
                          spline.knots[spline.control.size()] > spline.knots[spline.degree];
    if (knotsFit && spline.degree <= 3 && !IsRational(spline) && IsClamped(spline))
        AppendBezierPieces(path, spline);
    else if (knotsFit)
        AppendSampled(path, spline);
    else if (spline.fit.size() >= 2)
        AppendThroughFitPoints(path, spline.fit);
    else
        return false;
    return true;
}

} // namespace velmar
