// Sine waves from the fixed quarter table, with axes and ticks.
#include "generators/SineGenerator.h"

#include "core/Angles.h"
#include "generators/AddGeneratedPath.h"

#include <algorithm>
#include <utility>

#include "generators/GeneratorLimits.h"
#include "generators/LengthEntry.h"
#include "model/Document.h"
#include "model/PathObject.h"

#include <memory>

namespace velmar {

namespace {

// Turns an amplitude and an angle range into one path of cubic segments. GenerateSine normalises
// the entry, stores it in the shared remembered settings and passes BuildSine's path on to the
// document. BuildSine lays down axes and ticks first, then SineCurve picks the quarter periods and
// SineQuarter scales their table rows into path coordinates.
constexpr double kHalfPi = 1.5707963267949; // as the table writes it
constexpr double kLargestSineAngle = 720.0;

double ClampSineAngle(double degrees) {
    // Written as a negated comparison so that NaN also ends up at -720.
    if (!(degrees >= -kLargestSineAngle))
        return -kLargestSineAngle;
    return std::min(degrees, kLargestSineAngle);
}

} // namespace

// Each row ends on the point where the next begins, and row 4 ends one period after row 1 starts,
// so successive quarters join without a new move-to.
const SineQuarterRow SineQuarterTable[4] = {
    {{0.0, 0.0}, {0.50783654420825, 0.50783654420825}, {1.0008189001551, 1.0}, {kHalfPi, 1.0}},
    {{kHalfPi, 1.0}, {2.140773753434693, 1.0}, {2.633756109381543, 0.50783654420825}, {kPi, 0.0}},
    {{kPi, 0.0},
     {0.50783654420825 + kPi, -0.50783654420825},
     {1.0008189001551 + kPi, -1.0},
     {kHalfPi + kPi, -1.0}},
    {{kHalfPi + kPi, -1.0},
     {2.140773753434693 + kPi, -1.0},
     {2.633756109381543 + kPi, -0.50783654420825},
     {2.0 * kPi, 0.0}},
};

SineSettings& RememberedSineSettings() {
    static SineSettings settings;
    return settings;
}

void SineQuarter(PathObject& path, int quarter, bool continuing, double periodStart, double xScale,
                 double yScale) {
    if (quarter < 1 || quarter > 4)
        return;
    const SineQuarterRow& row = SineQuarterTable[quarter - 1];
    const auto map = [&](Point p) { return Point{(p.x + periodStart) * xScale, p.y * yScale}; };
    if (!continuing) {
        const Point start = map(row.p0);
        path.MoveTo(start.x, start.y);
    }
    path.CurveTo(map(row.c1), map(row.c2), map(row.p3));
}

void SineCurve(PathObject& path, double xScale, double yScale, double startDeg, double endDeg) {
    bool continuing = false;
    for (double period = -720.0; period <= 360.0; period += 360.0)
        for (int quarter = 1; quarter <= 4; ++quarter) {
            const double from = period + 90.0 * (quarter - 1);
            const double to = period + 90.0 * quarter;
            // Strict comparisons leave out a quarter that only touches the range: 100..200 draws
            // quarters 2 and 3 (90..270), while 90..90 draws nothing.
            if (to > startDeg && from < endDeg) {
                SineQuarter(path, quarter, continuing, period / kDegreesPerRadian, xScale, yScale);
                continuing = true;
            }
        }
}

SineSettings NormaliseSineSettings(SineSettings settings) {
    settings.amplitude = ClampGeneratorLength(settings.amplitude);
    settings.start = ClampSineAngle(settings.start);
    settings.end = ClampSineAngle(settings.end);
    // SineCurve finds no overlapping quarter in a reversed range such as 360..0, so the order
    // matters.
    if (settings.start > settings.end)
        std::swap(settings.start, settings.end);
    return settings;
}

PathObject* BuildSine(const SineSettings& settings) {
    auto path = std::make_unique<PathObject>();
    path->SetFill(false);
    // The amplitude also scales the phase, so a period is 2π amplitudes wide: about 125.7 mm for
    // 20 mm.
    const double a = settings.amplitude * PointsPerMillimetre;
    const double s = settings.start / kDegreesPerRadian;
    const double e = settings.end / kDegreesPerRadian;
    if (settings.axes) {
        // The horizontal axis is stretched to reach the origin, where the vertical one stands:
        // 90..360 gives an axis from 0 to 360.
        const double x0 = std::min(s, 0.0);
        const double x1 = std::max(e, 0.0);
        path->MoveTo(x0 * a, 0.0);
        path->LineTo(x1 * a, 0.0);
        path->MoveTo(0.0, a);
        path->LineTo(0.0, -a);
        if (settings.ticks)
            for (int degrees = -720; degrees <= 720; degrees += 90) {
                const double m = degrees / kDegreesPerRadian;
                // Both ends count, so 0..360 gets five ticks.
                if (x0 <= m && m <= x1) {
                    path->MoveTo(m * a, a / 20.0);
                    path->LineTo(m * a, -a / 20.0);
                }
            }
    }
    SineCurve(*path, a, a, settings.start, settings.end);
    // Reached without axes when the range is a single multiple of 90°; the unique_ptr then frees
    // the empty path.
    if (path->CountNodes() == 0)
        return nullptr;
    return path.release();
}

bool GenerateSine(Document& document, const SineSettings& entered) {
    const SineSettings settings = NormaliseSineSettings(entered);
    RememberedSineSettings() = settings;
    return AddGeneratedPath(document, BuildSine(settings));
}

} // namespace velmar
