// Text advances from the font engine, cached per font for the life of one metafile.
#include "platform/emf/TextSpacing.h"

#include "platform/FontEngine.h"

#include <cmath>
#include <cstdlib>

namespace velmar::platform {

namespace {

// A unit without a known advance (no font at all) counts as half an em.
constexpr int kFallbackIncrement = 500;

} // namespace

int TextSpacing::CellIncrement(char16_t unit) {
    const auto known = increments_.find(unit);
    if (known != increments_.end())
        return known->second;
    GlyphOutline outline;
    GetFontEngine().GetGlyphOutline(face_.c_str(), bold_, italic_, unit, outline);
    const int increment = outline.cellIncrement > 0 ? outline.cellIncrement : kFallbackIncrement;
    increments_.emplace(unit, increment);
    return increment;
}

long long TextSpacing::Advances(const FontRequest& font, std::u16string_view text,
                                std::vector<uint32_t>& dx) {
    const bool bold = font.weight >= 700;
    if (font.face != face_ || bold != bold_ || font.italic != italic_) {
        face_ = font.face;
        bold_ = bold;
        italic_ = font.italic;
        increments_.clear();
    }
    const double em = std::abs(static_cast<double>(font.height));
    dx.resize(text.size());
    double exact = 0;
    long long whole = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        exact += CellIncrement(text[i]) * em / 1000;
        const long long next = std::llround(exact);
        dx[i] = static_cast<uint32_t>(next - whole);
        whole = next;
    }
    return whole;
}

} // namespace velmar::platform
