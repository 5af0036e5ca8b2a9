// The advance of each UTF-16 unit of a text in logical units, from the font engine's cell
// increments: the spacing array every metafile text record carries, and the text's width.
#pragma once

#include "platform/DeviceContext.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmar::platform {

class TextSpacing {
public:
    // One whole advance per unit of text in dx, rounded so that their running sum follows the
    // exact one; returns the sum.
    long long Advances(const FontRequest& font, std::u16string_view text, std::vector<uint32_t>& dx);

private:
    // Cell increments per 1000 units of the em, by unit, of one face and style.
    using Increments = std::unordered_map<char16_t, int>;

    int CellIncrement(const FontRequest& font, Increments& known, char16_t unit);

    // Keyed by the face with the style appended, so that alternating fonts keep their advances.
    std::unordered_map<std::string, Increments> fonts_;
};

} // namespace velmar::platform
