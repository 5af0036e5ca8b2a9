// The colour and font choosers of the window system.
#pragma once

#include "core/Types.h"

#include <array>
#include <string>

namespace velmar::platform {

// The colours the user keeps in the colour chooser, red in the lowest byte.
using CustomColours = std::array<u32, 16>;

// A font as the font chooser takes and returns it.
struct FontChoice {
    std::string face; // at most 32 characters
    int height = 0;   // negative: character height in pixels at 96 pixels per inch
    int weight = 400; // 400 normal, 700 bold
    bool italic = false;
    int pointSizeTenths = 0; // the size in tenths of a point
};

class Choosers {
public:
    virtual ~Choosers() = default;
    // Runs the colour chooser fully opened on colour (red in the lowest byte); the custom colours
    // are shown and take the user's changes. False when cancelled, colour then unchanged.
    virtual bool ChooseColour(u32& colour, CustomColours& custom) = 0;
    // Runs the chooser of scalable screen fonts on font; false when cancelled.
    virtual bool ChooseFont(FontChoice& font) = 0;
};

// The choosers in use; without a window every request counts as cancelled.
Choosers& CurrentChoosers();
// Installs choosers (not owned); null restores the cancelling ones.
void SetChoosers(Choosers* choosers);

} // namespace velmar::platform
