// Text advances from the font engine, cached per face and style for the life of one metafile.
#include "platform/emf/TextSpacing.h"

#include "platform/FontEngine.h"

#include <cmath>
#include <cstdlib>

namespace velmar::platform {

namespace {

// A unit without a known advance (no font at all) counts as half an em.
constexpr int kFallbackIncrement = 500;

} // namespace

int TextSpacing::CellIncrement(const FontRequest& font, Increments& known, char16_t unit) {
    const auto found = known.find(unit);
    if (found != known.end())
        return found->second;
    GlyphOutline outline;
    GetFontEngine().GetGlyphOutline(font.face.c_str(), font.weight >= 700, font.italic, unit, outline);
    const int increment = outline.cellIncrement > 0 ? outline.cellIncrement : kFallbackIncrement;
    known.emplace(unit, increment);
    return increment;
}

long long TextSpacing::Advances(const FontRequest& font, std::u16string_view text,
                                std::vector<uint32_t>& dx) {
    std::string key = font.face;
    key += font.weight >= 700 ? "\nb" : "\nn";
    key += font.italic ? 'i' : 'n';
    Increments& known = fonts_[key];
    const double em = std::abs(static_cast<double>(font.height));
    dx.resize(text.size());
    double exact = 0;
    long long whole = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        exact += CellIncrement(font, known, text[i]) * em / 1000;
        const long long next = std::llround(exact);
        dx[i] = static_cast<uint32_t>(next - whole);
        whole = next;
    }
    return whole;
}

} // namespace velmar::platform
