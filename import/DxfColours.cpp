// The palette is regular: 1-9 named colours, 10-249 twenty-four hues in five shades, each full
// and half saturated, 250-255 greys.
#include "import/DxfColours.h"

#include <cmath>

namespace velmar {

namespace {

u32 Rgb(double r, double g, double b) {
    // The palette cuts its shades off, as 127 for half of 255.
    const auto byte = [](double v) { return static_cast<u32>(v + 1e-9); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

// Full-value hue at degrees, scaled to value, mixed with value·(1 - saturation) of grey.
u32 Hue(double degrees, double value, double saturation) {
    const double h = degrees / 60;
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const double f = h - std::floor(h);
    const double low = value * (1 - saturation);
    const double falling = value * (1 - saturation * f), rising = value * (1 - saturation * (1 - f));
    switch (sector) {
    case 0:
        return Rgb(value, rising, low);
    case 1:
        return Rgb(falling, value, low);
    case 2:
        return Rgb(low, value, rising);
    case 3:
        return Rgb(low, falling, value);
    case 4:
        return Rgb(rising, low, value);
    default:
        return Rgb(value, low, falling);
    }
}

} // namespace

u32 AciColour(int index) {
    static constexpr u32 kNamed[] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                     0x0000FF, 0xFF00FF, 0x000000, 0x808080, 0xC0C0C0};
    static constexpr u32 kGreys[] = {0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};
    if (index >= 1 && index <= 9)
        return kNamed[index];
    if (index >= 250 && index <= 255)
        return kGreys[index - 250];
    if (index < 10 || index > 249)
        return 0;
    static constexpr double kValues[] = {255, 204, 153, 127, 76};
    const int step = index - 10;
    return Hue(step / 10 * 15.0, kValues[step % 10 / 2], step % 2 ? 0.5 : 1);
}

} // namespace velmar
