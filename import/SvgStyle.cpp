// The properties Velmar's styles can hold, read from presentation attributes, style sheets and
// style attributes alike.
#include "import/SvgStyle.h"

#include <algorithm>

namespace velmar::svg {

namespace {

// Turns property text into the fields of an InheritedStyle and an OwnStyle, one declaration after
// another. ApplyDeclarations trims each value and passes it to Apply, which picks a branch by
// property name and usually writes over what the parent or an earlier declaration left there;
// opacity is held back until the list ends. Paints, numbers and lengths that cannot be read leave
// their field as it was. Parsed paints stay in a PaintCache that the caller owns. The names listed
// here match the branches of Apply, so a new property needs an entry in both.
constexpr std::string_view kProperties[] = {
    "fill",           "stroke",     "color",      "stroke-width", "stroke-dasharray", "fill-opacity",
    "stroke-opacity", "opacity",    "visibility", "display",      "font-family",      "font-size",
    "font-weight",    "font-style", "clip-path",  "mask",         "filter",           "marker-start",
    "marker-mid",     "marker-end", "marker"};

// The result is a view into s and lives no longer than the text behind it. Trimming runs again
// after the cut, because "red !important" leaves "red " with its blank.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    // "!important" changes nothing in a single cascade level here.
    if (const std::size_t bang = s.find('!'); bang != std::string_view::npos)
        s = Trimmed(s.substr(0, bang));
    return s;
}

// A number or a percentage, held to 0..1: "50%" gives 0.5 and "150%" gives 1. Text that does not
// parse returns current, so a bad declaration does not undo an earlier one.
double Opacity(std::string_view value, double current) {
    double v = 0;
    if (!value.empty() && value.back() == '%') {
        if (!ParseNumber(value.substr(0, value.size() - 1), v))
            return current;
        v /= 100;
    } else if (!ParseNumber(value, v)) {
        return current;
    }
    return std::clamp(v, 0.0, 1.0);
}

// font-size keywords and lengths; em and percentages relative to the inherited size.
double FontSize(std::string_view value, double inherited) {
    // A size of 0 marks the two relative words, which step by a factor of 1.2: an inherited 12
    // becomes 10 for smaller and 14.4 for larger.
    static constexpr std::pair<std::string_view, double> kKeywords[] = {
        {"xx-small", 9}, {"x-small", 10},  {"small", 13},  {"medium", 16}, {"large", 18},
        {"x-large", 24}, {"xx-large", 32}, {"smaller", 0}, {"larger", 0}};
    for (const auto& [word, size] : kKeywords) {
        if (value == word)
            return size > 0 ? size : inherited * (word == "smaller" ? 1 / 1.2 : 1.2);
    }
    // "1.5em" with an inherited 20 gives 30. The length test keeps a bare "em" out of this branch.
    if (value.size() > 2 && value.substr(value.size() - 2) == "em") {
        double v = 0;
        return ParseNumber(value.substr(0, value.size() - 2), v) ? v * inherited : inherited;
    }
    double size = inherited;
    return ParseLength(value, size, inherited) && size > 0 ? size : inherited;
}

bool IsNone(std::string_view value) {
    return value.empty() || value == "none";
}

// Text that is no paint is stored too, as an empty optional, so it is parsed only once. The
// returned reference survives later insertions, since unordered_map does not move its elements
// when it rehashes; clearing the map ends it.
const std::optional<Paint>& CachedPaint(std::string_view value, PaintCache& paints) {
    const auto found = paints.find(value);
    if (found != paints.end())
        return found->second;
    Paint paint;
    std::optional<Paint> parsed;
    if (ParsePaint(value, paint))
        parsed = paint;
    return paints.emplace(std::string(value), std::move(parsed)).first->second;
}

void Apply(std::string_view name, std::string_view value, InheritedStyle& style, OwnStyle& own,
           PaintCache& paints) {
    if (value == "inherit")
        return; // the inherited value is already there
    if (name == "fill" || name == "stroke") {
        const std::optional<Paint>& paint = CachedPaint(value, paints);
        if (paint && paint->kind != PaintKind::Inherit)
            (name == "fill" ? style.fill : style.stroke) = *paint;
    } else if (name == "color") {
        u32 rgb = 0;
        bool current = false;
        // currentColor refers to the very field being set here, so it keeps the inherited colour.
        if (ParseColour(value, rgb, current) && !current)
            style.colour = rgb;
    } else if (name == "stroke-width") {
        double width = 0;
        if (ParseLength(value, width) && width >= 0)
            style.strokeWidth = width;
    } else if (name == "stroke-dasharray") {
        std::vector<double> dash;
        // A list with a negative length is dropped as a whole, and the dash already in style
        // stays.
        if (IsNone(value))
            style.dash.clear();
        else if (ParseLengthList(value, dash) &&
                 std::all_of(dash.begin(), dash.end(), [](double d) { return d >= 0; }))
            style.dash = std::move(dash);
    } else if (name == "fill-opacity") {
        style.fillOpacity = Opacity(value, style.fillOpacity);
    } else if (name == "stroke-opacity") {
        style.strokeOpacity = Opacity(value, style.strokeOpacity);
    } else if (name == "opacity") {
        style.opacity *= Opacity(value, 1);
    } else if (name == "visibility") {
        // Kept in the inherited style and assigned either way, so a child can show itself again
        // inside a hidden parent.
        style.invisible = value == "hidden" || value == "collapse";
    } else if (name == "display") {
        own.displayNone = value == "none";
    } else if (name == "font-family") {
        if (!value.empty())
            style.fontFamily = value;
    } else if (name == "font-size") {
        style.fontSize = FontSize(value, style.fontSize);
    } else if (name == "font-weight") {
        double weight = 0;
        // Weights are reduced to bold or not: "600" is bold and "500" is not, while bolder and
        // lighter ignore the inherited weight.
        if (value == "bold" || value == "bolder")
            style.bold = true;
        else if (value == "normal" || value == "lighter")
            style.bold = false;
        else if (ParseNumber(value, weight))
            style.bold = weight >= 600;
    } else if (name == "font-style") {
        style.italic = value == "italic" || value == "oblique";
    } else if (name == "clip-path") {
        own.clipPath = !IsNone(value);
    } else if (name == "mask") {
        own.mask = !IsNone(value);
    } else if (name == "filter") {
        own.filter = !IsNone(value);
    } else if (name == "marker-start" || name == "marker-mid" || name == "marker-end" || name == "marker") {
        // The four marker properties share one flag, so a marker-end of none must not wipe out a
        // marker-start set before it.
        own.marker = own.marker || !IsNone(value);
    }
}

} // namespace

bool IsPresentationAttribute(std::string_view name) {
    return std::find(std::begin(kProperties), std::end(kProperties), name) != std::end(kProperties);
}

// On entry style must hold the parent's values, because relative font sizes and the opacity
// product start from them.
void ApplyDeclarations(const Declarations& declarations, InheritedStyle& style, OwnStyle& own,
                       PaintCache& paints) {
    const double inheritedOpacity = style.opacity;
    double ownOpacity = 1;
    for (const auto& [name, value] : declarations) {
        const std::string_view v = Trimmed(value);
        if (name == "opacity") {
            ownOpacity = Opacity(v, ownOpacity); // the last one counts, not the product
            continue;
        }
        Apply(name, v, style, own, paints);
    }
    // With 0.5 inherited and 0.4 then 0.8 declared, this gives 0.5 * 0.8 = 0.4; multiplying each
    // one in turn would give 0.16.
    style.opacity = inheritedOpacity * ownOpacity;
}

} // namespace velmar::svg
