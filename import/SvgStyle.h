// The inherited style of an SVG element and the properties that apply to it alone.
#pragma once

#include "import/SvgStyleSheet.h"
#include "import/SvgValues.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmar::svg {

struct InheritedStyle {
    Paint fill{PaintKind::Colour, 0, {}, PaintKind::None, 0};
    Paint stroke{PaintKind::None, 0, {}, PaintKind::None, 0};
    u32 colour = 0; // the color property, for currentColor (0xRRGGBB)
    double strokeWidth = 1;
    std::vector<double> dash; // user units; empty: solid
    double fillOpacity = 1;
    double strokeOpacity = 1;
    double opacity = 1; // the product of the opacities of the element and its ancestors
    bool invisible = false;
    std::string fontFamily = "sans-serif";
    double fontSize = 16;
    bool bold = false;
    bool italic = false;
};

// What does not inherit.
struct OwnStyle {
    bool displayNone = false;
    bool clipPath = false;
    bool mask = false;
    bool filter = false;
    bool marker = false;
};

// Paints read before, by their text: a file repeats a few colours on every element.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using PaintCache = std::unordered_map<std::string, std::optional<Paint>, TextHash, std::equal_to<>>;

// Applies the declarations in order (the last one of a property wins) to style and own.
void ApplyDeclarations(const Declarations& declarations, InheritedStyle& style, OwnStyle& own,
                       PaintCache& paints);

// Whether name is a presentation attribute that ApplyDeclarations understands.
bool IsPresentationAttribute(std::string_view name);

} // namespace velmar::svg
