// velmar-cli apply operations that draw in a face plane: iso-rect and iso-circle make the figures
// of the rectangle and ellipse tools on the plane, selected.
#include "cli/ApplyOperation.h"
#include "core/Units.h"
#include "generators/GeneratorLimits.h"
#include "generators/LengthEntry.h"
#include "transforms/FacePlane.h"
#include "transforms/PlaneFigures.h"

#include <cmath>
#include <string>

namespace velmar::cli {

namespace {

using Args = std::span<const std::string>;

// On failure plane keeps its value and error holds the message for the caller to pass on.
bool Plane(const std::string& word, FacePlane& plane, std::string& error) {
    if (const std::optional<FacePlane> named = FacePlaneFromWord(word)) {
        plane = *named;
        return true;
    }
    error = "Ebene muss left, right oder top sein: " + word;
    return false;
}

// A length with an optional unit of the length entry, in points; a word without a leading number
// is refused rather than read as 0.
bool LengthInPoints(const std::string& word, const char* what, double& points, std::string& error) {
    // Works on a copy so that a decimal comma can be read, "12,5" as "12.5", while the message
    // still quotes the word as typed.
    std::string text = word;
    for (char& c : text)
        if (c == ',')
            c = '.';
    const char* end = nullptr;
    const double number = ReadLeadingNumber(text.c_str(), &end);
    points = ParseLength(text.c_str()) * PointsPerMillimetre;
    // An unmoved end means no number was read. Both values are tested because a finite number can
    // still overflow when converted to points.
    if (end == text.c_str() || !std::isfinite(number) || !std::isfinite(points)) {
        error = std::string(what) + " ist keine Länge: " + word;
        return false;
    }
    return true;
}

// Arguments are plane, X, Y, width and height. The first one that fails ends the chain, so error
// names that one.
bool IsoRect(Document& document, Args args, std::string& error) {
    FacePlane plane = FacePlane::Flat;
    double x = 0, y = 0, w = 0, h = 0;
    if (!Plane(args[0], plane, error) || !LengthInPoints(args[1], "X", x, error) ||
        !LengthInPoints(args[2], "Y", y, error) || !LengthInPoints(args[3], "Breite", w, error) ||
        !LengthInPoints(args[4], "Höhe", h, error))
        return false;
    // A negative width or height extends the other way: x = 50 with w = -20 gives the sides 30 and
    // 50.
    const FlatCorners corners{std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)};
    // Asked only once the arguments are valid and before anything is added. A locked layer is
    // reported by the call itself, so error stays untouched.
    if (!CurrentLayerTakesObjects(document))
        return false;
    AddPlaneFigure(document, plane, PlaneFigure::Rectangle, corners);
    return true;
}

bool IsoCircle(Document& document, Args args, std::string& error) {
    FacePlane plane = FacePlane::Flat;
    double cx = 0, cy = 0, d = 0;
    if (!Plane(args[0], plane, error) || !LengthInPoints(args[1], "X", cx, error) ||
        !LengthInPoints(args[2], "Y", cy, error) || !LengthInPoints(args[3], "Durchmesser", d, error))
        return false;
    // d is already in points, so it is divided back to millimetres for the limit check; the centre
    // has no such limit.
    if (!IsGeneratorLengthValid(d / PointsPerMillimetre)) {
        error = "Durchmesser muss zwischen 1 und 1000 mm liegen: " + args[3];
        return false;
    }
    if (!CurrentLayerTakesObjects(document))
        return false;
    AddPlaneFigure(document, plane, PlaneFigure::Ellipse, CircleCorners({cx, cy}, d));
    return true;
}

// The numbers are the least and most arguments. They must cover the highest index used, args[4]
// and args[3], because the functions do not check the size themselves. Neither entry carries
// kOnSelection, as both make new figures.
const RegisterApplyOperations registration{
    {"iso-rect", 5, 5, IsoRect},
    {"iso-circle", 4, 4, IsoCircle},
};

} // namespace

} // namespace velmar::cli
